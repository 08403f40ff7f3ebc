/*
 * Derives a device id that stays the same as long as the machine identity and package id do.
 * UniqueDeviceId returns the override if there is one; otherwise it reads the identity, hashes it
 * and keeps the result for later calls.
 */
#include "engine/platform/DeviceInfo.hpp"

#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <unistd.h>

#include <array>
#include <fstream>
#include <utility>

namespace engine {

std::string_view RuntimePlatformName(RuntimePlatform platform) {
    switch (platform) {
        case RuntimePlatform::Android: return "Android";
        case RuntimePlatform::IPhone: return "IPhonePlayer";
        case RuntimePlatform::OSX: return "OSXPlayer";
        case RuntimePlatform::Linux: return "LinuxPlayer";
    }
    // Reached just for a value outside the enumerators.
    return "LinuxPlayer";
}

LocalDeviceInfo::LocalDeviceInfo(Options options) : options_(std::move(options)) {}

std::string LocalDeviceInfo::UniqueDeviceId() {
    if (!options_.deviceIdOverride.empty()) return options_.deviceIdOverride;
    if (cached_.empty()) cached_ = DeriveDeviceId(ReadMachineIdentity(), options_.packageId);
    return cached_;
}

std::string LocalDeviceInfo::DeriveDeviceId(const std::string& machineIdentity, const std::string& packageId) {
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned int length = 0;
    // The machine identity is the key and the package id the message; swapping them would change
    // the ids.
    HMAC(EVP_sha256(), machineIdentity.data(), static_cast<int>(machineIdentity.size()),
         reinterpret_cast<const unsigned char*>(packageId.data()), packageId.size(), digest.data(), &length);
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    // Half of the 32-byte digest is used, high nibble first: byte 0x3f adds "3f".
    for (unsigned i = 0; i < 16 && i < length; ++i) {
        out.push_back(kHex[digest[i] >> 4]);
        out.push_back(kHex[digest[i] & 0xF]);
    }
    return out;
}

std::string LocalDeviceInfo::ReadMachineIdentity() const {
    for (const auto& path : options_.machineIdFiles) {
        std::ifstream in(path);
        std::string line;
        if (in && std::getline(in, line) && !line.empty()) return line;
    }
    std::array<char, 256> host{};
    // One byte less than the buffer is offered, so the zeroed last byte ends even a name that
    // fills it.
    if (gethostname(host.data(), host.size() - 1) == 0) return std::string(host.data());
    return "unknown-machine";
}

}  // namespace engine
