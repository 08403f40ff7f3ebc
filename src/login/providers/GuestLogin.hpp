#pragma once
// The guest provider: the token is derived from the device identifier by repeated SHA-256,
// so the same device always signs in as the same guest.

#include <string>

#include "login/providers/SocialLogin.hpp"

class GuestLogin : public SocialLogin {
public:
    // Iterations are the identifier's first UTF-16 unit minus this offset (none when <= 0).
    static constexpr int32_t kIterationOffset = 40;

    GuestLogin() : SocialLogin(SocialType::Guest) {}

    engine::Task<std::shared_ptr<ResponseData>> RequestLogin() override;
    // The guest token of a device identifier; an empty identifier throws std::invalid_argument.
    static std::string GetHash(const std::string& text);
};
