#include "login/providers/FacebookLogin.hpp"

#include <spdlog/spdlog.h>

#include "engine/Time.hpp"
#include "engine/platform/PlatformServices.hpp"
#include "network/QuorloRequestCode.hpp"

engine::IFacebookSdk& FacebookLogin::Sdk() { return engine::PlatformServices::Facebook(); }

FacebookLogin::FacebookLogin() : SocialLogin(SocialType::Facebook) {
    if (Sdk().IsInitialized()) {
        Sdk().ActivateApp();
        initTask.TrySetResult(true);
        return;
    }
    std::weak_ptr<void> alive = LifetimeToken();
    Sdk().Init(
        [this, alive] {
            if (!alive.expired()) Init();
        },
        &FacebookLogin::OnHideUnity);
}

void FacebookLogin::Init() {
    if (Sdk().IsInitialized()) {
        Sdk().ActivateApp();
    } else {
        spdlog::error("Failed to Initialize the Facebook SDK");
    }
    initTask.TrySetResult(true);
}

void FacebookLogin::OnHideUnity(bool isGameShown) { engine::Time::SetTimeScale(isGameShown ? 1.0 : 0.0); }

void FacebookLogin::LoginCallback(const engine::FacebookLoginResult& result) {
    if (result.cancelled) spdlog::info("User cancelled login");
    if (Sdk().IsLoggedIn()) OnSocialLoginSuccess(Sdk().CurrentAccessToken());
}

engine::Task<std::shared_ptr<ResponseData>> FacebookLogin::RequestLogin() {
    co_await initTask.GetTask();
    if (Sdk().IsLoggedIn()) {
        OnSocialLoginSuccess(Sdk().CurrentAccessToken());
    } else {
        std::weak_ptr<void> alive = LifetimeToken();
        Sdk().LogInWithReadPermissions({}, [this, alive](const engine::FacebookLoginResult& result) {
            if (!alive.expired()) LoginCallback(result);
        });
    }
    co_await loginTask.GetTask();
    auto answer = co_await LoginServer(static_cast<int32_t>(QuorloRequestCode::REQUEST_CODE_FACEBOOK));
    co_return answer;
}

void FacebookLogin::LogOut() { Sdk().LogOut(); }
