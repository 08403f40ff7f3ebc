#include "login/providers/FacebookLogin.hpp"

#include <spdlog/spdlog.h>

#include "engine/Time.hpp"
#include "engine/platform/PlatformServices.hpp"
#include "network/QuorloRequestCode.hpp"

FacebookLogin::FacebookLogin() : SocialLogin(SocialType::Facebook), sdk_(engine::PlatformServices::Facebook()) {
    if (sdk_.IsInitialized()) {
        sdk_.ActivateApp();
        initTask.TrySetResult(true);
        return;
    }
    std::weak_ptr<void> alive = LifetimeToken();
    sdk_.Init(
        [this, alive] {
            if (!alive.expired()) Init();
        },
        &FacebookLogin::OnHideUnity);
}

void FacebookLogin::Init() {
    if (sdk_.IsInitialized()) {
        sdk_.ActivateApp();
    } else {
        spdlog::error("Failed to Initialize the Facebook SDK");
    }
    initTask.TrySetResult(true);
}

void FacebookLogin::OnHideUnity(bool isGameShown) { engine::Time::SetTimeScale(isGameShown ? 1.0 : 0.0); }

void FacebookLogin::LoginCallback(const engine::FacebookLoginResult& result) {
    if (result.cancelled) spdlog::info("User cancelled login");
    if (sdk_.IsLoggedIn()) OnSocialLoginSuccess(sdk_.CurrentAccessToken());
}

engine::Task<std::shared_ptr<ResponseData>> FacebookLogin::RequestLogin() {
    co_await initTask.GetTask();
    if (sdk_.IsLoggedIn()) {
        OnSocialLoginSuccess(sdk_.CurrentAccessToken());
    } else {
        std::weak_ptr<void> alive = LifetimeToken();
        sdk_.LogInWithReadPermissions({}, [this, alive](const engine::FacebookLoginResult& result) {
            if (!alive.expired()) LoginCallback(result);
        });
    }
    co_await loginTask.GetTask();
    auto answer = co_await LoginServer(static_cast<int32_t>(QuorloRequestCode::REQUEST_CODE_FACEBOOK));
    co_return answer;
}

void FacebookLogin::LogOut() { sdk_.LogOut(); }
