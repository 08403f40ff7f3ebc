#pragma once
// What the client knows of the device and of itself: a stable device identifier, the
// application's version and package identifier, and the platform kind.
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class RuntimePlatform { Android, IPhone, OSX, Linux };

std::string_view RuntimePlatformName(RuntimePlatform platform);

class IDeviceInfo {
public:
    virtual ~IDeviceInfo() = default;
    virtual std::string UniqueDeviceId() = 0;
    virtual std::string AppVersion() = 0;
    virtual std::string PackageId() = 0;
    virtual RuntimePlatform Platform() = 0;
};

// Linux form. The identifier is derived from the machine's identity with a keyed hash bound to
// this application, so the raw machine id never leaves the machine; an override replaces it
// (tests, several clients on one machine).
class LocalDeviceInfo final : public IDeviceInfo {
public:
    struct Options {
        std::string deviceIdOverride;
        std::string appVersion = "1.0.0";
        std::string packageId = "com.quorlo.quellvorn";
        // Files tried in order for the machine's identity; the host name is used when none reads.
        std::vector<std::string> machineIdFiles{"/etc/machine-id", "/var/lib/dbus/machine-id"};
    };

    explicit LocalDeviceInfo(Options options);
    std::string UniqueDeviceId() override;
    std::string AppVersion() override { return options_.appVersion; }
    std::string PackageId() override { return options_.packageId; }
    RuntimePlatform Platform() override { return RuntimePlatform::Linux; }

    // 32 lowercase hex digits: the first 16 bytes of HMAC-SHA-256(machine identity, package id).
    static std::string DeriveDeviceId(const std::string& machineIdentity, const std::string& packageId);

private:
    std::string ReadMachineIdentity() const;

    Options options_;
    std::string cached_;
};

}  // namespace engine
