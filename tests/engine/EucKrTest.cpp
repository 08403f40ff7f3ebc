// Measuring and cutting text in the EUC-KR code page.
#include <gtest/gtest.h>

#include <string>

#include "engine/text/EucKr.hpp"

namespace {

std::string Repeat(const std::string& s, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += s;
    return out;
}

const std::string kHangul = "\xEA\xB0\x80";  // U+AC00, 2 bytes in EUC-KR
const std::string kEmoji = "\xF0\x9F\x98\x80";  // U+1F600, not in the code page

TEST(EucKrTest, WidthsPerCharacter) {
    engine::EucKr code;
    EXPECT_EQ(code.Width("a"), 1u);
    EXPECT_EQ(code.Width(kHangul), 2u);
    EXPECT_EQ(code.Width(kEmoji), 1u) << "a character the code page lacks counts as its '?'";
    EXPECT_EQ(code.Measure("ab" + kHangul + kEmoji), 5u);
    EXPECT_EQ(code.Measure("\xFF\xFE"), 2u) << "each broken byte counts one";
}

TEST(EucKrTest, BalloonCutAt46Bytes) {
    struct Case {
        std::string text;
        std::string shown;
    };
    const Case cases[] = {
        {Repeat(kHangul, 20), Repeat(kHangul, 20)},                  // 40 bytes, whole
        {Repeat(kHangul, 23), Repeat(kHangul, 23)},                  // 46 bytes, whole
        {Repeat(kHangul, 24), Repeat(kHangul, 23) + "..."},          // 48 bytes: 23 characters fit
        {Repeat("a", 46), Repeat("a", 46)},
        {Repeat("a", 47), Repeat("a", 46) + "..."},
        {Repeat("a", 45) + kHangul, Repeat("a", 45) + "..."},        // the Hangul is never split
        {Repeat("a", 44) + kHangul, Repeat("a", 44) + kHangul},      // exactly 46
        {Repeat(kEmoji, 47), Repeat(kEmoji, 46) + "..."},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(engine::EucKr::Cut(c.text, 46), c.shown) << c.text;
}

}  // namespace
