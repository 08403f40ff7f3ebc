/*
 * Checks how PlatformSettings merges command line options over its JSON values, and how it treats
 * input it cannot use. An option's value may follow as the next argument or after an equals sign.
 * Options it does not know are skipped without being stored.
 */
#include "engine/platform/PlatformSettings.hpp"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(PlatformSettings, CommandLineOverridesBuildSettingsInBothForms) {
    PlatformSettings settings(nlohmann::json{{"deviceId", "from-file"}, {"appVersion", "0.9"}, {"remoteConfig", {{"a", "1"}, {"b", "2"}}}});
    settings.ApplyCommandLine({"--settings", "config/x.json", "--device-id", "cli-device", "--app-version=2.0",
                               "--remote-config", "b=20", "--remote-config=c=30", "--facebook-cancel", "--window"});
    EXPECT_EQ(settings.GetString("deviceId"), "cli-device");
    EXPECT_EQ(settings.GetString("appVersion"), "2.0");
    EXPECT_TRUE(settings.GetBool("facebookCancel"));
    EXPECT_FALSE(settings.GetBool("googleCancel"));
    // Remote config options merge by key: "a" keeps "1", "b" is replaced and "c" is added. In
    // "--remote-config=c=30" the first equals sign ends the option name and the second splits key
    // from value.
    const auto& remote = settings.Object("remoteConfig");
    EXPECT_EQ(remote.value("a", ""), "1");
    EXPECT_EQ(remote.value("b", ""), "20");
    EXPECT_EQ(remote.value("c", ""), "30");
    // Options of other parts of the client are left alone.
    EXPECT_FALSE(settings.Json().contains("settings"));
    EXPECT_FALSE(settings.Json().contains("window"));
}

TEST(PlatformSettings, OptionArityTellsAParserWhatToTake) {
    struct Case {
        std::string arg;
        int arity;
    };
    // 1 means the next argument is the value, 0 means the argument is complete in itself, and -1
    // means it is not one of these options.
    for (const auto& c : std::vector<Case>{{"--device-id", 1}, {"--device-id=x", 0}, {"--facebook-cancel", 0}, {"--remote-config", 1},
                                           {"--remote-config=a=b", 0}, {"--window", -1}, {"--settings", -1}, {"device-id", -1}})
        EXPECT_EQ(PlatformSettings::OptionArity(c.arg), c.arity) << c.arg;
}

TEST(PlatformSettings, MalformedOptionsAreIgnored) {
    PlatformSettings settings;
    // The first option gets a value that is not a key=value pair, and the last one has no argument
    // left to take.
    settings.ApplyCommandLine({"--remote-config", "no-equals-sign", "--device-id"});
    EXPECT_TRUE(settings.Object("remoteConfig").empty());
    EXPECT_EQ(settings.GetString("deviceId", "fallback"), "fallback");
}

TEST(PlatformSettings, NonObjectJsonBecomesEmpty) {
    PlatformSettings settings(nlohmann::json::array({1, 2}));
    EXPECT_TRUE(settings.Json().is_object());
    EXPECT_EQ(settings.GetString("anything", "x"), "x");
}

}  // namespace
}  // namespace engine
