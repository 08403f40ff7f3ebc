// The form body's percent-encoding: unreserved characters stay, everything else becomes
// upper-case %XX per byte, so a value can never add a field of its own.

#include <gtest/gtest.h>

#include "network/http/WWWForm.hpp"

namespace {

using Quorlo::Network::WWWForm;

struct EscapeCase {
    const char* value;
    const char* encoded;
};

TEST(WWWForm, EncodesEachFieldValueByteForByte) {
    const EscapeCase cases[] = {
        {"AZaz09-_.~", "AZaz09-_.~"},
        {"a b", "a%20b"},
        {"x&admin=1", "x%26admin%3D1"},
        {"1+1/2?#", "1%2B1%2F2%3F%23"},
        {"\xEB\xB0\xA5", "%EB%B0%A5"},  // one Hangul syllable, three UTF-8 bytes
        {"", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        WWWForm form;
        form.AddField("k", c.value);
        EXPECT_EQ(form.Data(), std::string("k=") + c.encoded);
    }
}

TEST(WWWForm, JoinsFieldsInOrderAndEncodesNamesToo) {
    WWWForm form;
    form.AddField("grant type", "code");
    form.AddField("a", "1");
    EXPECT_EQ(form.Data(), "grant%20type=code&a=1");
    EXPECT_EQ(WWWForm{}.Data(), "");
}

}  // namespace
