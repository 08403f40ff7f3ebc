/*
 * Checks that a LocalizedText component keeps the Text on the same object in step with the current
 * language. Setting a term writes the translation at once, and a language switch writes it again
 * for the registered labels. A LocalizationParams component on the object supplies values for
 * placeholders. Each test starts with small "en" and "ko" tables and with "en" current.
 */
#include "engine/Engine.hpp"
#include "engine/GameObject.hpp"
#include "engine/Log.hpp"
#include "engine/localization/LocalizedText.hpp"
#include "engine/ui/Text.hpp"

#include <gtest/gtest.h>

namespace engine {
namespace {

class LocalizedTextTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::ResetForTests();
        Localization::Clear();
        Localization::SetTable("en", {{"UI/common_confirm", "OK"}, {"Message/deleted", "{p1} goes in {p2} days"}});
        Localization::SetTable("ko", {{"UI/common_confirm", "확인"}, {"Message/deleted", "{p1}: {p2}일 후 삭제"}});
        Localization::SetCurrentLanguage("en");
    }
    void TearDown() override {
        Engine::ResetForTests();
        Localization::Clear();
    }

    // Adds the Text first, so that it is there when SetTerm writes the translation. The returned
    // pointers belong to the object and are valid only as long as it lives.
    static std::pair<Text*, LocalizedText*> Label(const std::string& term) {
        auto& go = GameObject::Create("Label");
        auto& text = go.AddComponent<Text>();
        auto& localized = go.AddComponent<LocalizedText>();
        localized.SetTerm(term);
        return {&text, &localized};
    }
};

TEST_F(LocalizedTextTest, LiveLabelsFollowTheLanguageSwitch) {
    auto [confirm, confirmTerm] = Label("UI/common_confirm");
    auto [other, otherTerm] = Label("UI/common_confirm");
    other->gameObject().SetActive(false);
    EXPECT_EQ(confirm->text(), "OK");

    ASSERT_TRUE(Localization::SetCurrentLanguage("ko"));
    EXPECT_EQ(confirm->text(), "확인");
    EXPECT_EQ(other->text(), "확인") << "an inactive label is re-localised too";

    Destroy(other->gameObject());
    // The list is checked after a tick, so that the destruction has gone through. From here on
    // "other" and "otherTerm" must not be used; the one remaining entry is the first label's.
    Engine::Tick();
    EXPECT_EQ(Localization::RegisteredCount(), 1u) << "a destroyed label leaves the switch's list";
    ASSERT_TRUE(Localization::SetCurrentLanguage("en"));
    EXPECT_EQ(confirm->text(), "OK");
}

TEST_F(LocalizedTextTest, ParametersAreFilledAndKeptAcrossSwitches) {
    auto [label, term] = Label("Message/deleted");
    auto& params = label->gameObject().AddComponent<LocalizationParams>();
    // With false the value is stored but the label is not rewritten. The next call refreshes by
    // default and fills both p1 and p2.
    params.SetParameterValue("p1", "Rex", false);
    EXPECT_EQ(label->text(), "{p1} goes in {p2} days") << "no refresh was asked for";
    params.SetParameterValue("p2", "3");
    EXPECT_EQ(label->text(), "Rex goes in 3 days");
    // The Korean text has the same placeholders in another sentence, so the stored values are
    // applied to the new pattern and not to the text already filled.
    Localization::SetCurrentLanguage("ko");
    EXPECT_EQ(label->text(), "Rex: 3일 후 삭제");
    params.SetParameterValue("p2", "4");
    EXPECT_EQ(label->text(), "Rex: 4일 후 삭제");
    EXPECT_EQ(params.GetParameterValue("p1"), "Rex");
}

TEST_F(LocalizedTextTest, MissingTermShowsItsNameAndWarns) {
    // The capture must exist before the label, because the warning is logged while the term is
    // being set.
    LogCapture log;
    auto [label, term] = Label("Message/not_written_yet");
    EXPECT_EQ(label->text(), "Message/not_written_yet");
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Message/not_written_yet"));

    // Known in one language only: the other language shows the name.
    Localization::SetTable("en", {{"UI/only_en", "Only"}});
    auto [only, onlyTerm] = Label("UI/only_en");
    EXPECT_EQ(only->text(), "Only");
    Localization::SetCurrentLanguage("ko");
    EXPECT_EQ(only->text(), "UI/only_en");
}

TEST_F(LocalizedTextTest, UnknownLanguageChangesNothing) {
    LogCapture log;
    auto [label, term] = Label("UI/common_confirm");
    EXPECT_FALSE(Localization::SetCurrentLanguage("xx"));
    EXPECT_EQ(Localization::CurrentLanguage(), "en");
    EXPECT_EQ(label->text(), "OK");
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "xx"));
}

}  // namespace
}  // namespace engine
