#include "login/providers/GuestLogin.hpp"

#include <openssl/evp.h>

#include <array>
#include <stdexcept>

#include "engine/platform/PlatformServices.hpp"
#include "network/QuorloRequestCode.hpp"

namespace {

// The first UTF-16 unit of UTF-8 text: the code point, or its high surrogate above U+FFFF.
// A malformed lead byte counts as its own value.
int32_t FirstUtf16Unit(const std::string& text) {
    const auto lead = static_cast<unsigned char>(text[0]);
    auto continuation = [&](std::size_t i) -> int32_t {
        return i < text.size() ? static_cast<unsigned char>(text[i]) & 0x3F : 0;
    };
    int32_t point = lead;
    if (lead >= 0xF0 && lead < 0xF8) {
        point = ((lead & 0x07) << 18) | (continuation(1) << 12) | (continuation(2) << 6) | continuation(3);
    } else if (lead >= 0xE0) {
        point = ((lead & 0x0F) << 12) | (continuation(1) << 6) | continuation(2);
    } else if (lead >= 0xC0) {
        point = ((lead & 0x1F) << 6) | continuation(1);
    }
    if (point > 0xFFFF) return 0xD800 + ((point - 0x10000) >> 10);
    return point;
}

std::string Sha256Hex(const std::string& text) {
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned int length = 0;
    if (EVP_Digest(text.data(), text.size(), digest.data(), &length, EVP_sha256(), nullptr) != 1) {
        throw std::runtime_error("SHA-256 failed");
    }
    static constexpr char kHex[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(length * 2);
    for (unsigned int i = 0; i < length; ++i) {
        hex.push_back(kHex[digest[i] >> 4]);
        hex.push_back(kHex[digest[i] & 0x0F]);
    }
    return hex;
}

}  // namespace

std::string GuestLogin::GetHash(const std::string& text) {
    if (text.empty()) throw std::invalid_argument("the guest token needs a device identifier");
    const int32_t iterations = FirstUtf16Unit(text) - kIterationOffset;
    std::string hashed = text;
    for (int32_t i = 0; i < iterations; ++i) hashed = Sha256Hex(hashed);
    return hashed;
}

engine::Task<std::shared_ptr<ResponseData>> GuestLogin::RequestLogin() {
    deviceId = engine::PlatformServices::DeviceInfo().UniqueDeviceId();
    OnSocialLoginSuccess(GetHash(deviceId));
    co_await loginTask.GetTask();
    auto answer = co_await LoginServer(static_cast<int32_t>(QuorloRequestCode::REQUEST_CODE_IPHONE_GUEST), deviceId);
    co_return answer;
}
