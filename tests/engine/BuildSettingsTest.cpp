/*
 * Checks how settings are looked up and loaded, from JSON values in memory and from files. The
 * settings are reached through static calls and so are shared by the whole test program, which is
 * why tests that load values put an empty object back at the end.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/BuildSettings.hpp"
#include "engine/Log.hpp"
#include "EngineTestFixture.hpp"

namespace {

using engine::BuildSettings;

TEST(BuildSettingsTest, ReadsValuesByKeyAndByPointerWithFallbacks) {
    BuildSettings::LoadJson({{"host", "127.0.0.1"}, {"port", 1993}, {"debug", true}, {"google", {{"clientId", "abc"}}}});
    EXPECT_EQ(BuildSettings::GetString("host"), "127.0.0.1");
    EXPECT_EQ(BuildSettings::GetInt("port"), 1993);
    EXPECT_TRUE(BuildSettings::GetBool("debug"));
    EXPECT_EQ(BuildSettings::GetString("/google/clientId"), "abc");
    EXPECT_EQ(BuildSettings::GetString("/google/missing", "fb"), "fb");
    // The key exists but holds a number. A value of the wrong type gives the fallback, not the
    // text "1993"; the next line checks the reverse with text read as an integer.
    EXPECT_EQ(BuildSettings::GetString("port", "not text"), "not text");
    EXPECT_EQ(BuildSettings::GetInt("host", -1), -1);
    EXPECT_FALSE(BuildSettings::Has("nothing"));
    BuildSettings::LoadJson(nlohmann::json::object());
}

TEST(BuildSettingsTest, TheDevelopmentFileLoads) {
    EXPECT_TRUE(BuildSettings::LoadFile(std::string(ZELK_SOURCE_DIR) + "/config/development.json"));
    EXPECT_TRUE(BuildSettings::Json().is_object());
    BuildSettings::LoadJson(nlohmann::json::object());
}

TEST(BuildSettingsTest, ABrokenFileIsRefusedWithoutLoggingItsContent) {
    enginetest::TempFolder tmp;
    auto file = tmp.Path() / "s.json";
    // The closing brace is left out to make the JSON invalid. The temporary stream closes at the
    // end of the statement, so the text is on disk before LoadFile reads it.
    std::ofstream(file) << R"({"secret": "hunter2")";
    engine::LogCapture capture;
    EXPECT_FALSE(BuildSettings::LoadFile(file));
    EXPECT_FALSE(capture.Contains("hunter2"));
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "not a JSON object"));
    EXPECT_FALSE(BuildSettings::Has("secret"));
    EXPECT_FALSE(BuildSettings::LoadFile(tmp.Path() / "missing.json"));
}

}  // namespace
