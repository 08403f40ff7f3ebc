/*
 * Checks how PlatformServices builds its services from settings, and that a test can put its own
 * in their place. Settings come from JSON and are then overlaid with command line options, after
 * which Configure makes them the source for the device, network, remote config, sign-in and link
 * services. The services are reached through static calls, so the fixture resets them after each
 * test.
 */
#include "engine/platform/PlatformServices.hpp"

#include "engine/BuildSettings.hpp"

#include <gtest/gtest.h>

namespace engine {
namespace {

class PlatformServicesTest : public ::testing::Test {
protected:
    void TearDown() override { PlatformServices::Reset(); }
};

TEST_F(PlatformServicesTest, ServicesAreBuiltFromTheSettings) {
    PlatformSettings settings(nlohmann::json{{"appVersion", "1.2.3"}, {"packageId", "com.quorlo.test"}, {"reachability", "none"},
                                             {"remoteConfig", {{"common_struct_version", "4"}}}, {"facebookToken", "fb"}});
    // "--device-id" takes the next argument as its value, while "--google-cancel" is a switch that
    // stands alone.
    settings.ApplyCommandLine({"--device-id", "device-x", "--google-cancel"});
    PlatformServices::Configure(settings);

    EXPECT_EQ(PlatformServices::DeviceInfo().UniqueDeviceId(), "device-x");
    EXPECT_EQ(PlatformServices::DeviceInfo().AppVersion(), "1.2.3");
    EXPECT_EQ(PlatformServices::DeviceInfo().PackageId(), "com.quorlo.test");
    EXPECT_EQ(PlatformServices::Reachability().Current(), NetworkReachability::NotReachable);

    auto& remote = PlatformServices::RemoteConfig();
    remote.Fetch(0, nullptr);
    remote.Activate(nullptr);
    EXPECT_EQ(remote.GetString("common_struct_version"), "4");

    auto& facebook = PlatformServices::Facebook();
    facebook.LogInWithReadPermissions({}, nullptr);
    EXPECT_EQ(facebook.CurrentAccessToken(), "fb");

    GoogleSignInResult google;
    // The result is read right after the call, so this service has to call back before SignIn
    // returns.
    PlatformServices::Google().SignIn([&](const GoogleSignInResult& r) { google = r; });
    EXPECT_EQ(google.outcome, SignInOutcome::Canceled);

    PlatformServices::LinkOpener().OpenUrl("market://details?id=com.quorlo.test");
    // The cast shows which opener was chosen: the settings ask for no desktop links, so it must be
    // the recording one.
    auto* recorder = dynamic_cast<RecordingLinkOpener*>(&PlatformServices::LinkOpener());
    ASSERT_NE(recorder, nullptr) << "links are only recorded unless desktop links are asked for";
    EXPECT_EQ(recorder->Opened().size(), 1u);
}

TEST_F(PlatformServicesTest, BuildSettingsPlatformObjectThenTheCommandLine) {
    BuildSettings::LoadJson({{"platform", {{"deviceId", "from-settings"}, {"packageId", "com.quorlo.settings"}}}});
    // The device id is set in both places and the command line wins. The package id is set only in
    // the build settings and comes through unchanged.
    PlatformServices::ConfigureFromBuildSettings({"--device-id=from-command-line"});
    EXPECT_EQ(PlatformServices::DeviceInfo().UniqueDeviceId(), "from-command-line");
    EXPECT_EQ(PlatformServices::DeviceInfo().PackageId(), "com.quorlo.settings");
    // The fixture does not reset BuildSettings, so the test puts back an empty object to keep its
    // values out of later tests.
    BuildSettings::LoadJson(nlohmann::json::object());
}

TEST_F(PlatformServicesTest, TestsCanReplaceAService) {
    struct FixedReachability : IReachability {
        NetworkReachability Current() override { return NetworkReachability::ReachableViaCarrierDataNetwork; }
    };
    PlatformServices::SetReachability(std::make_unique<FixedReachability>());
    EXPECT_EQ(PlatformServices::Reachability().Current(), NetworkReachability::ReachableViaCarrierDataNetwork);
    // Reset drops the replacement, and the next access gives the default local service again.
    PlatformServices::Reset();
    EXPECT_NE(dynamic_cast<LocalReachability*>(&PlatformServices::Reachability()), nullptr);
}

}  // namespace
}  // namespace engine
