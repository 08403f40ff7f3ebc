// The developer switch, .NET number texts and the profiler overlay's label.

#include <limits>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <CLI/CLI.hpp>

#include "engine/BuildSettings.hpp"
#include "tools/DeveloperOptions.hpp"
#include "tools/DotNetFormat.hpp"
#include "tools/overlay/ProfilerGUI.hpp"

namespace {

using Zelk::Tools::FormatFixedAwayFromZero;
using Zelk::Tools::ParseInt32;

// Exact halves go away from zero, so 50.5 gives 51 and -2.5 gives -3. The 0.35 case is stricter:
// the nearest double lies just below 0.35, so rounding the raw binary value would give 0.3 instead
// of the expected 0.4. A negative value that rounds to zero loses its sign, and a carry keeps the
// asked decimals, as 19.96 becomes 20.0.
TEST(DotNetFormatTest, FixedDecimalsRoundHalvesAwayFromZero) {
    struct Case {
        double value;
        int decimals;
        const char* text;
    };
    const std::vector<Case> cases = {
        {50.5, 0, "51"}, {49.5, 0, "50"}, {50.49, 0, "50"}, {20.0, 1, "20.0"}, {0.25, 1, "0.3"},
        {0.35, 1, "0.4"}, {-2.5, 0, "-3"}, {-0.4, 0, "0"},  {19.96, 1, "20.0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(FormatFixedAwayFromZero(c.value, c.decimals), c.text);
    }
}

// Whitespace around the number and one leading sign are accepted. Inner spaces, fractions, hex and
// a lone sign give no value. A number beyond 32 bits also gives no value instead of wrapping:
// 2147483647 parses, 2147483648 does not.
TEST(DotNetFormatTest, Int32ParsingFollowsTheRuntime) {
    const std::vector<std::pair<std::string, std::optional<int>>> cases = {
        {"1993", 1993},      {" 1993 ", 1993},    {"\t+7\n", 7},         {"-12", -12},
        {"0", 0},            {"2147483647", std::numeric_limits<int>::max()},
        {"-2147483648", std::numeric_limits<int>::min()},
        {"2147483648", std::nullopt},            {"70000", 70000},      {"abc", std::nullopt},
        {"", std::nullopt},  {"  ", std::nullopt}, {"+", std::nullopt}, {"19 93", std::nullopt},
        {"1.5", std::nullopt}, {"0x10", std::nullopt}, {"99999999999999999999", std::nullopt},
    };
    for (const auto& [text, value] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(ParseInt32(text), value);
    }
}

TEST(ProfilerGUITest, LabelAfterTheResetAtFiftyFramesASecond) {
    ProfilerGUI profiler;
    profiler._deltaTime = 0.02f;
    profiler.ResetExtremes();
    EXPECT_EQ(profiler.OverlayText(3 * 1048576LL + 5), "FPS 50 fps (20.0 ms) (50 / 50)\nMemory 3 MB");

    // A frame of 1 / 50.5 s is 50.5 fps, shown as 51, and 19.8 ms. Only the first number of the
    // last pair follows it; the second keeps the 50 from the reset.
    profiler._deltaTime = 1.0f / 50.5f;
    EXPECT_EQ(profiler.OverlayText(0), "FPS 51 fps (19.8 ms) (51 / 50)\nMemory 0 MB");
}

// From zero the first step adds a tenth of 0.1, giving 0.01; the second adds a tenth of the
// remaining 0.09, giving 0.019.
TEST(ProfilerGUITest, SmoothingFollowsATenthOfTheDifference) {
    ProfilerGUI profiler;
    profiler.Smooth(0.1);
    EXPECT_FLOAT_EQ(profiler._deltaTime, 0.01f);
    profiler.Smooth(0.1);
    EXPECT_FLOAT_EQ(profiler._deltaTime, 0.019f);
}

class DeveloperOptionsTest : public ::testing::Test {
protected:
    // Loads the settings, parses the arguments after a program name and returns the status of the
    // check. The argv pointers point into args, so args must not change before the parse ends.
    // Clearing err leaves only the message of the latest call.
    int Check(std::vector<std::string> args, bool enabled) {
        engine::BuildSettings::LoadJson(enabled ? nlohmann::json{{"developerTools", true}} : nlohmann::json::object());
        CLI::App app;
        Zelk::Tools::DeveloperOptions options;
        Zelk::Tools::AddDeveloperOptions(app, options);
        std::vector<const char*> argv{"zelk"};
        for (const auto& a : args) argv.push_back(a.c_str());
        app.parse(static_cast<int>(argv.size()), argv.data());
        err.str("");
        return Zelk::Tools::CheckDeveloperOptions(options, err);
    }
    // The build settings are static and outlive the fixture, so they go back to an empty object
    // for the tests that follow.
    void TearDown() override { engine::BuildSettings::LoadJson(nlohmann::json::object()); }
    std::ostringstream err;
};

TEST_F(DeveloperOptionsTest, EveryOptionNeedsTheSetting) {
    for (const auto& args : std::vector<std::vector<std::string>>{
             {"--dev-overlay"}, {"--dev-scene", "DevCameraTest"}, {"--dev-server-select"}}) {
        SCOPED_TRACE(args[0]);
        EXPECT_EQ(Check(args, false), 2);
        EXPECT_NE(err.str().find(args[0] + " needs the build setting developerTools"), std::string::npos);
    }
    // Without a developer option the check passes whether the setting is on or off, and writes
    // nothing.
    EXPECT_EQ(Check({}, false), 0);
    EXPECT_EQ(Check({}, true), 0);
    EXPECT_TRUE(err.str().empty());
}

}  // namespace
