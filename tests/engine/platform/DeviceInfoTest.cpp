/*
 * Checks that LocalDeviceInfo derives a device id from a machine id file and the package id, and
 * that options can replace it. The id is a keyed hash cut to 16 bytes and written as 32 lower-case
 * hex digits.
 */
#include "engine/platform/DeviceInfo.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace engine {
namespace {

TEST(DeviceInfo, KeyedHashMatchesKnownHmacSha256Vector) {
    // HMAC-SHA-256 with key "Jefe" over "what do ya want for nothing?"; first 16 bytes.
    EXPECT_EQ(LocalDeviceInfo::DeriveDeviceId("Jefe", "what do ya want for nothing?"), "5bdcc146bf60754e6a042426089575c7");
}

TEST(DeviceInfo, IdIsDerivedFromTheMachineNotTheRawMachineId) {
    auto dir = std::filesystem::temp_directory_path() / ("zelk-device-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
    std::filesystem::create_directories(dir);
    std::string machineId = "0123456789abcdef0123456789abcdef";
    std::ofstream(dir / "machine-id") << machineId << "\n";

    LocalDeviceInfo::Options options;
    // The first path does not exist, so an id is only found if the search goes on to the second
    // file.
    options.machineIdFiles = {(dir / "missing").string(), (dir / "machine-id").string()};
    LocalDeviceInfo first(options);
    std::string id = first.UniqueDeviceId();
    EXPECT_EQ(id.size(), 32u);
    EXPECT_EQ(id.find_first_not_of("0123456789abcdef"), std::string::npos);
    // The raw machine id also has 32 lower-case hex digits and would pass the two checks above, so
    // this one is needed to rule it out.
    EXPECT_NE(id, machineId);
    EXPECT_EQ(id, LocalDeviceInfo(options).UniqueDeviceId()) << "stable across runs";

    options.packageId = "com.example.other";
    EXPECT_NE(LocalDeviceInfo(options).UniqueDeviceId(), id) << "bound to the application";
    std::filesystem::remove_all(dir);
}

TEST(DeviceInfo, OverrideVersionAndPackageComeFromOptions) {
    LocalDeviceInfo::Options options;
    options.deviceIdOverride = "test-device";
    options.appVersion = "0.9";
    options.packageId = "com.quorlo.test";
    LocalDeviceInfo info(options);
    // An override is returned as given, without hashing.
    EXPECT_EQ(info.UniqueDeviceId(), "test-device");
    EXPECT_EQ(info.AppVersion(), "0.9");
    EXPECT_EQ(info.PackageId(), "com.quorlo.test");
    EXPECT_EQ(info.Platform(), RuntimePlatform::Linux);
}

}  // namespace
}  // namespace engine
