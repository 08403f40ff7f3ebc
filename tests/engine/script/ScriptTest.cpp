// Reading scripts: every command with its arguments, comments and blank lines, and the lines
// that cannot be read (their number in the error).
#include <gtest/gtest.h>

#include <fstream>

#include "../EngineTestFixture.hpp"
#include "engine/script/Script.hpp"

namespace engine::script {
namespace {

using K = Command::Kind;

// Checks how script text becomes a list of commands and how unreadable lines are reported.
// ParseScript works on a string and LoadScript on a file; both give commands that keep their line
// number and source, and both throw ScriptError on failure. The tests go from a script with all
// the commands, through comments and empty input, to lines that must be refused.
TEST(ScriptTest, ReadsEveryCommandWithItsArguments) {
    const auto commands = ParseScript(
        "# a first start\n"
        "\n"
        "wait 1.5\n"
        "wait-for guestButton\n"
        "wait-for TermsPopup/confirmButton 12   # comment after a command\n"
        "wait-term stateText UI/login_tap_screen 20\n"
        "click guestButton\n"
        "click-all acceptButton\n"
        "type inputField   Zelk the Dog  \n"
        "stick MoveStick 0.5 -1 2\n"
        "screenshot /tmp/shot.png\n"
        "quit\n");
    // Twelve lines, less the comment and the blank one.
    ASSERT_EQ(commands.size(), 10u);
    EXPECT_EQ(commands[0].kind, K::Wait);
    EXPECT_DOUBLE_EQ(*commands[0].seconds, 1.5);
    // Skipped lines still count, so the number matches what an editor shows.
    EXPECT_EQ(commands[0].line, 3);
    EXPECT_EQ(commands[1].kind, K::WaitFor);
    EXPECT_EQ(commands[1].object, "guestButton");
    // A missing time stays unset and is not filled with a default, which leaves the choice to
    // whoever runs the command.
    EXPECT_FALSE(commands[1].seconds.has_value());
    EXPECT_EQ(commands[2].object, "TermsPopup/confirmButton");
    EXPECT_DOUBLE_EQ(*commands[2].seconds, 12);
    // The source has lost the comment and the spaces before it; error messages can quote it as it
    // is.
    EXPECT_EQ(commands[2].source, "wait-for TermsPopup/confirmButton 12");
    EXPECT_EQ(commands[3].kind, K::WaitTerm);
    EXPECT_EQ(commands[3].text, "UI/login_tap_screen");
    EXPECT_DOUBLE_EQ(*commands[3].seconds, 20);
    EXPECT_EQ(commands[4].kind, K::Click);
    EXPECT_EQ(commands[5].kind, K::ClickAll);
    EXPECT_EQ(commands[5].object, "acceptButton");
    EXPECT_EQ(commands[6].kind, K::Type);
    EXPECT_EQ(commands[6].object, "inputField");
    // Spaces around the text are dropped, those between its words are kept.
    EXPECT_EQ(commands[6].text, "Zelk the Dog");
    EXPECT_EQ(commands[7].kind, K::Stick);
    EXPECT_FLOAT_EQ(commands[7].x, 0.5f);
    EXPECT_FLOAT_EQ(commands[7].y, -1.0f);
    EXPECT_DOUBLE_EQ(*commands[7].seconds, 2);
    EXPECT_EQ(commands[8].kind, K::Screenshot);
    EXPECT_EQ(commands[8].text, "/tmp/shot.png");
    EXPECT_EQ(commands[9].kind, K::Quit);
    EXPECT_EQ(commands[9].line, 12);
}

// A hash begins a comment at the start of a word, as in the script above; here it follows a letter
// and stays in the text.
TEST(ScriptTest, AHashInsideAWordIsText) {
    const auto commands = ParseScript("type nameInput Dog#1\n");
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_EQ(commands[0].text, "Dog#1");
}

TEST(ScriptTest, AnEmptyScriptHasNoCommands) {
    EXPECT_TRUE(ParseScript("").empty());
    EXPECT_TRUE(ParseScript("   \n# nothing\n\t\n").empty());
}

TEST(ScriptTest, ALineThatCannotBeReadNamesItsNumber) {
    // The rows cover missing, surplus, non-numeric and out-of-range arguments: a stick value of 2
    // is refused while -1 is accepted above. A bad line after quit is refused as well, since the
    // whole text is read before anything runs.
    const struct {
        const char* text;
        int line;
    } cases[] = {
        {"jump high", 1},
        {"wait", 1},
        {"wait soon", 1},
        {"wait -1", 1},
        {"wait 1 2", 1},
        {"quit\nwait-for", 2},
        {"wait-for a 1 2", 1},
        {"wait-term a", 1},
        {"click", 1},
        {"click a b", 1},
        {"click-all", 1},
        {"type nameInput", 1},
        {"stick Move 0.5 0.5", 1},
        {"stick Move 2 0 1", 1},
        {"stick Move x 0 1", 1},
        {"screenshot", 1},
        {"# fine\n\nquit now", 3},
    };
    for (const auto& c : cases) {
        try {
            ParseScript(c.text);
            // Reached only if the line was accepted; the failure is noted and the remaining rows
            // still run.
            ADD_FAILURE() << "read: " << c.text;
        } catch (const ScriptError& e) {
            EXPECT_EQ(e.Line(), c.line) << c.text;
            EXPECT_NE(std::string(e.what()).find("script line " + std::to_string(c.line)), std::string::npos) << e.what();
        }
    }
}

TEST(ScriptTest, AFileThatCannotBeReadIsAnError) {
    enginetest::TempFolder folder;
    EXPECT_THROW(LoadScript(folder.Path() / "missing.txt"), ScriptError);
    // Written with carriage returns, which must not become part of the words: "quit" has to be
    // recognised with one behind it.
    std::ofstream(folder.Path() / "script.txt") << "wait 0\r\nquit\r\n";
    const auto commands = LoadScript(folder.Path() / "script.txt");
    ASSERT_EQ(commands.size(), 2u);
    EXPECT_EQ(commands[1].kind, K::Quit);
}

}  // namespace
}  // namespace engine::script
