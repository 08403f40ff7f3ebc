#include "login/providers/GoogleLogin.hpp"

#include <spdlog/spdlog.h>

#include "engine/BuildSettings.hpp"
#include "engine/platform/PlatformServices.hpp"
#include "foundation/util/TPlayerPrefs.hpp"
#include "login/providers/TokenExchange.hpp"
#include "network/QuorloRequestCode.hpp"

using Zelk::Common::Data::Enums::PlayerPrefsKey;
using Zelk::Common::Util::TPlayerPrefs;

namespace {

// One form field (built outside the coroutines' argument lists).
std::pair<std::string, std::string> FormField(std::string name, std::string value) {
    return {std::move(name), std::move(value)};
}

constexpr const char* kFailedToken = "Failed";

std::string TokenHost() { return engine::BuildSettings::GetString("googleTokenHost"); }
std::string TokenInfoHost() { return engine::BuildSettings::GetString("googleTokenInfoHost"); }

}  // namespace

engine::IGoogleSignIn& GoogleLogin::Google() { return engine::PlatformServices::Google(); }

GoogleLogin::GoogleLogin()
    : SocialLogin(SocialType::Google),
      client_id(engine::BuildSettings::GetString("googleClientId")),
      client_secret(engine::BuildSettings::GetString("googleClientSecret")) {
    if (!Google().HasConfiguration()) {
        engine::GoogleSignInConfiguration configuration;
        configuration.requestAuthCode = true;
        configuration.forceTokenRefresh = true;
        configuration.requestEmail = true;
        configuration.requestIdToken = true;
        configuration.requestProfile = true;
        configuration.webClientId = client_id;
        Google().Configure(configuration);
    }
    initTask.TrySetResult(true);
}

engine::Task<std::shared_ptr<ResponseData>> GoogleLogin::RequestLogin() {
    co_await initTask.GetTask();
    if (TPlayerPrefs::HasKey(PlayerPrefsKey::GoogleToken)) {
        engine::FireAndForget(SignInWithGoogleToken(), "Google token check");
    } else {
        std::weak_ptr<void> alive = LifetimeToken();
        Google().SignIn([this, alive](const engine::GoogleSignInResult& result) {
            if (!alive.expired()) OnSignInFinished(result);
        });
    }
    co_await loginTask.GetTask();
    auto answer = co_await LoginServer(static_cast<int32_t>(QuorloRequestCode::REQUEST_CODE_GOOGLE));
    co_return answer;
}

void GoogleLogin::OnSignInFinished(const engine::GoogleSignInResult& result) {
    switch (result.outcome) {
        case engine::SignInOutcome::Faulted:
            if (!result.errors.empty()) {
                spdlog::error("Got Error: {} {}", result.errors.front().statusName, result.errors.front().message);
            } else {
                spdlog::error("Got Unexpected Exception?!?");
            }
            return;
        case engine::SignInOutcome::Canceled:
            spdlog::error("Canceled");
            return;
        case engine::SignInOutcome::Completed:
            engine::FireAndForget(GetGoogleAuthData(result.authCode), "Google code exchange");
            return;
    }
}

void GoogleLogin::OnSignInSilentlyFinished(const engine::GoogleSignInResult& result) {
    if (result.outcome == engine::SignInOutcome::Completed) {
        engine::FireAndForget(GetGoogleAuthData(result.authCode), "Google code exchange");
        return;
    }
    std::weak_ptr<void> alive = LifetimeToken();
    Google().SignIn([this, alive](const engine::GoogleSignInResult& next) {
        if (!alive.expired()) OnSignInFinished(next);
    });
}

GoogleLogin::GoogleAuthData GoogleLogin::ReadAuthData(const nlohmann::json& answer) {
    GoogleAuthData data;
    data.access_token = Zelk::Login::TextField(answer, "access_token");
    data.token_type = Zelk::Login::TextField(answer, "token_type");
    data.refresh_token = Zelk::Login::TextField(answer, "refresh_token");
    if (const auto found = answer.find("expires_in"); found != answer.end() && found->is_number_integer()) {
        data.expires_in = found->get<int32_t>();
    }
    return data;
}

engine::Task<void> GoogleLogin::GetGoogleAuthData(std::string authCode) {
    Zelk::Login::FormFields fields;
    fields.push_back(FormField("client_id", client_id));
    fields.push_back(FormField("client_secret", client_secret));
    fields.push_back(FormField("grant_type", "authorization_code"));
    fields.push_back(FormField("code", std::move(authCode)));
    auto outcome = co_await Zelk::Login::PostTokenForm(TokenHost(), kTokenPath, std::move(fields));
    if (!outcome.ok) {
        OnAuthrizationSuccess(kFailedToken);
        co_return;
    }
    const auto answer = Zelk::Login::ReadTokenAnswer(outcome.text, "Google token");
    if (!answer) co_return;
    const GoogleAuthData data = ReadAuthData(*answer);
    if (!data.access_token.empty()) TPlayerPrefs::SetString(PlayerPrefsKey::GoogleToken, data.access_token);
    if (!data.refresh_token.empty()) TPlayerPrefs::SetString(PlayerPrefsKey::GoogleRefreshToken, data.refresh_token);
    OnAuthrizationSuccess(data.access_token);
}

engine::Task<void> GoogleLogin::SignInWithGoogleToken() {
    const std::string stored = TPlayerPrefs::GetString(PlayerPrefsKey::GoogleToken, "");
    Zelk::Login::FormFields fields;
    fields.push_back(FormField("access_token", stored));
    auto outcome = co_await Zelk::Login::PostTokenForm(TokenInfoHost(), kTokenInfoPath, std::move(fields));
    if (!outcome.ok) {
        co_await RefreshGoogleToken();
        co_return;
    }
    OnAuthrizationSuccess(stored);
}

engine::Task<void> GoogleLogin::RefreshGoogleToken() {
    Zelk::Login::FormFields fields;
    fields.push_back(FormField("refresh_token", TPlayerPrefs::GetString(PlayerPrefsKey::GoogleRefreshToken, "")));
    fields.push_back(FormField("client_id", client_id));
    fields.push_back(FormField("client_secret", client_secret));
    fields.push_back(FormField("grant_type", "refresh_token"));
    auto outcome = co_await Zelk::Login::PostTokenForm(TokenHost(), kTokenPath, std::move(fields));
    if (!outcome.ok) {
        OnAuthrizationSuccess(kFailedToken);
        co_return;
    }
    const auto answer = Zelk::Login::ReadTokenAnswer(outcome.text, "Google refresh");
    if (!answer) co_return;
    const GoogleAuthData data = ReadAuthData(*answer);
    // The refresh token stays as it was.
    if (!data.access_token.empty()) TPlayerPrefs::SetString(PlayerPrefsKey::GoogleToken, data.access_token);
    OnAuthrizationSuccess(data.access_token);
}

void GoogleLogin::OnAuthrizationSuccess(std::string token) {
    providerToken = token;
    OnSocialLoginSuccess(std::move(token));
}

void GoogleLogin::LogOut() {
    Google().SignOut();
    if (TPlayerPrefs::HasKey(PlayerPrefsKey::GoogleRefreshToken)) TPlayerPrefs::DeleteKey(PlayerPrefsKey::GoogleRefreshToken);
    if (TPlayerPrefs::HasKey(PlayerPrefsKey::GoogleToken)) TPlayerPrefs::DeleteKey(PlayerPrefsKey::GoogleToken);
}
