#include "login/providers/SocialLogin.hpp"

#include <algorithm>
#include <cctype>
#include <stdexcept>
#include <vector>

#include "engine/SettingsStore.hpp"
#include "engine/platform/PlatformServices.hpp"
#include "login/providers/AppleLogin.hpp"
#include "login/providers/FacebookLogin.hpp"
#include "login/providers/GoogleLogin.hpp"
#include "login/providers/GuestLogin.hpp"
#include "network/QuorloRequestCode.hpp"
#include "network/SocketManager.hpp"

namespace {

bool IsBlank(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

}  // namespace

std::shared_ptr<SocialLogin> SocialLogin::GetCurrentSocial() {
    engine::SettingsStore& settings = engine::SettingsStore::Instance();
    if (!settings.HasKey(kSocialTypeSetting)) return nullptr;
    const int stored = settings.GetInt(kSocialTypeSetting, -1);
    if (stored < static_cast<int>(SocialType::Facebook) || stored > static_cast<int>(SocialType::Apple)) return nullptr;
    return Create(static_cast<SocialType>(stored));
}

std::shared_ptr<SocialLogin> SocialLogin::Create(SocialType type) {
    switch (type) {
        case SocialType::Facebook: return std::make_shared<FacebookLogin>();
        case SocialType::Google: return std::make_shared<GoogleLogin>();
        case SocialType::Guest: return std::make_shared<GuestLogin>();
        case SocialType::Apple: return std::make_shared<AppleLogin>();
    }
    return nullptr;
}

std::string SocialLogin::LoginParameter(const std::string& id) {
    return SocketManager::SetParameter({accessToken, "1", "1", id, "125", id});
}

void SocialLogin::OnSocialLoginSuccess(std::string token) {
    accessToken = std::move(token);
    loginTask.SetResult(accessToken);
}

engine::Task<std::shared_ptr<ResponseData>> SocialLogin::LoginServer(int32_t loginRequest) {
    return LoginServer(loginRequest, engine::PlatformServices::DeviceInfo().UniqueDeviceId());
}

engine::Task<std::shared_ptr<ResponseData>> SocialLogin::LoginServer(int32_t loginRequest, std::string id) {
    std::string body = LoginParameter(id);
    if (IsBlank(accessToken)) return engine::FromResult(std::shared_ptr<ResponseData>());
    deviceId = id;
    SocketManager* socket = SocketManager::Instance();
    if (socket == nullptr) {
        return engine::FromException<std::shared_ptr<ResponseData>>(
            std::make_exception_ptr(std::runtime_error("the login request needs the connection")));
    }
    std::vector<int32_t> accepted{kAnswerLogin, kAnswerRegistration, kAnswerLoginFail, kAnswerUserDeletion};
    return socket->RequestWithDataAsync<ResponseData>(static_cast<QuorloRequestCode>(loginRequest), std::move(body),
                                                      std::move(accepted));
}
