/*
 * Checks loading of language tables from JSON, language switching, term lookup and the filling of
 * named parameters. Localization keeps its tables, current language and registered targets in
 * static state, so the fixture clears it before and after each of its tests. The fixture also
 * gives each test a temp folder, into which the test writes the table files it wants loaded.
 */
#include "engine/Log.hpp"
#include "engine/Resources.hpp"
#include "engine/localization/Localization.hpp"

#include <nlohmann/json.hpp>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace engine {
namespace {

namespace fs = std::filesystem;

class LocalizationTest : public ::testing::Test {
protected:
    void SetUp() override {
        Localization::Clear();
        dir_ = fs::temp_directory_path() / ("zelk-l10n-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                            "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir_);
    }
    void TearDown() override {
        Localization::Clear();
        fs::remove_all(dir_);
    }
    // The stream is a temporary, so the file is written out and closed when the statement ends,
    // before LoadFolder reads it.
    void Write(const std::string& name, const nlohmann::json& j) { std::ofstream(dir_ / name) << j.dump(); }

    fs::path dir_;
};

TEST_F(LocalizationTest, TablesLoadWithTheFirstListedLanguageCurrent) {
    // Two plain strings in braces make a JSON array, which gives the language order. The nested
    // pairs in the next two calls make objects that map a term to its text.
    Write("Languages.json", {"en", "ko"});
    Write("en.json", {{"UI/common_confirm", "OK"}});
    Write("ko.json", {{"UI/common_confirm", "확인"}});
    ASSERT_TRUE(Localization::LoadFolder(dir_.string()));
    EXPECT_EQ(Localization::Languages(), (std::vector<std::string>{"en", "ko"}));
    EXPECT_EQ(Localization::CurrentLanguage(), "en");
    EXPECT_EQ(Localization::GetTranslation("UI/common_confirm"), "OK");
    EXPECT_TRUE(Localization::SetCurrentLanguage("ko"));
    EXPECT_EQ(Localization::GetTranslation("UI/common_confirm"), "확인");
    EXPECT_FALSE(Localization::SetCurrentLanguage("fr"));
    EXPECT_EQ(Localization::CurrentLanguage(), "ko") << "an unknown language changes nothing";
}

TEST_F(LocalizationTest, UnreadableTableKeepsWhatWasLoaded) {
    Localization::SetTable("en", {{"a", "A"}});
    Write("Languages.json", {"en", "ko"});
    // This table is valid and would change "a" to "new". The broken ko.json fails the whole load,
    // so the old "A" must survive: tables are not replaced one at a time as they are read.
    Write("en.json", {{"a", "new"}});
    std::ofstream(dir_ / "ko.json") << "{ not json";
    EXPECT_FALSE(Localization::LoadFolder(dir_.string()));
    EXPECT_EQ(Localization::GetTranslation("a"), "A");
}

TEST_F(LocalizationTest, MissingTermGivesItsName) {
    Localization::SetTable("en", {{"UI/common_confirm", "OK"}});
    // A missing term comes back as its own name, so a caller that must tell the two cases apart
    // needs TryGetTranslation, which gives nullopt.
    EXPECT_EQ(Localization::GetTranslation("UI/not_there"), "UI/not_there");
    EXPECT_EQ(Localization::TryGetTranslation("UI/not_there"), std::nullopt);
}

TEST_F(LocalizationTest, AFailingLabelIsLoggedAndTheOthersStillSwitch) {
    // Looks the term up inside the callback, so the recorded text also shows that the new language
    // is already current when targets are told.
    struct Label : ILocalizeTarget {
        bool fails = false;
        std::string shown;
        void OnLocalize() override {
            if (fails) throw std::runtime_error("label broke");
            shown = Localization::GetTranslation("UI/common_confirm");
        }
    };
    Localization::SetTable("en", {{"UI/common_confirm", "OK"}});
    Localization::SetTable("ko", {{"UI/common_confirm", "확인"}});
    ASSERT_TRUE(Localization::SetCurrentLanguage("en"));
    Label before, broken, after;
    broken.fails = true;
    // The failing label sits between two good ones, so a walk in either direction still has a good
    // label to reach after the exception.
    for (Label* l : {&before, &broken, &after}) Localization::Register(l);
    LogCapture log;
    EXPECT_NO_THROW(Localization::SetCurrentLanguage("ko"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "label broke"));
    EXPECT_EQ(before.shown, "확인");
    EXPECT_EQ(after.shown, "확인");
    EXPECT_EQ(Localization::CurrentLanguage(), "ko");
    // Registration is by pointer and the labels are locals, so they must be taken off the list
    // before they go out of scope.
    for (Label* l : {&before, &broken, &after}) Localization::Unregister(l);
}

TEST(LocalizationParameters, NamedParametersAreFilled) {
    struct Case {
        std::string text;
        std::vector<LocalizationParameter> params;
        std::string expected;
    };
    // Filling is a single pass over the text: a value that itself looks like "{p2}" is inserted
    // and not filled in turn. In "{{p1}}" the outer braces stay as text and the inner "{p1}"
    // becomes "x", giving "{x}". Unknown names and an unclosed brace are left as written.
    const std::vector<Case> cases{
        {"{p1} in {p2} days", {{"p1", "Rex"}, {"p2", "3"}}, "Rex in 3 days"},
        {"{p2}{p1}{p2}", {{"p1", "a"}, {"p2", "b"}}, "bab"},
        {"no parameters", {{"p1", "x"}}, "no parameters"},
        {"{p3} stays", {{"p1", "x"}}, "{p3} stays"},
        {"value {p1} is not searched again", {{"p1", "{p2}"}, {"p2", "no"}}, "value {p2} is not searched again"},
        {"unclosed {p1", {{"p1", "x"}}, "unclosed {p1"},
        {"{{p1}}", {{"p1", "x"}}, "{x}"},
        {"{p1}", {}, "{p1}"},
    };
    for (const auto& c : cases) EXPECT_EQ(Localization::ApplyParameters(c.text, c.params), c.expected) << c.text;
}

TEST(PackagedTerms, LoadOnFirstUseWithEnglishFirst) {
    // The root is set before the reset so that the packaged terms are looked for in the real
    // resource folder.
    Resources::SetRoot(ZELK_RESOURCE_DIR);
    Localization::ResetToPackaged();
    EXPECT_EQ(Localization::GetTranslation("UI/common_confirm"), "OK");
    ASSERT_FALSE(Localization::Languages().empty());
    EXPECT_EQ(Localization::Languages().front(), "en");
    for (const char* term : {"UI/common_confirm", "UI/common_cancel", "Message/login_failed", "Message/network_error_not_reachable",
                             "Message/server_disconnected_alarm", "Message/title_update_alarm", "UI/login_tap_screen"})
        EXPECT_TRUE(Localization::TryGetTranslation(term).has_value()) << term;
    // Values are given for p1 to p4, so a brace left in the result would mean the packaged text
    // has a placeholder outside those four.
    std::string deleted = Localization::GetTranslation("Message/account_deleted_contents", {{"p1", "Rex"}, {"p2", "2"}, {"p3", "5"}, {"p4", "30"}});
    EXPECT_EQ(deleted.find('{'), std::string::npos) << deleted;
    // This test runs without the fixture, so it drops the loaded tables itself.
    Localization::Clear();
}

}  // namespace
}  // namespace engine
