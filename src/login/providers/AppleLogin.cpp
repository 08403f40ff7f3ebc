#include "login/providers/AppleLogin.hpp"

#include <spdlog/spdlog.h>

#include "engine/BuildSettings.hpp"
#include "engine/platform/PlatformServices.hpp"
#include "foundation/userdata/DataManager.hpp"
#include "foundation/util/TPlayerPrefs.hpp"
#include "login/providers/AppleClientSecret.hpp"
#include "login/providers/TokenExchange.hpp"
#include "network/QuorloRequestCode.hpp"
#include "network/SocketManager.hpp"

using Zelk::Common::Data::Enums::PlayerPrefsKey;
using Zelk::Common::Manager::DataManager;
using Zelk::Common::Util::TPlayerPrefs;

namespace {

// One form field (built outside the coroutines' argument lists).
std::pair<std::string, std::string> FormField(std::string name, std::string value) {
    return {std::move(name), std::move(value)};
}

constexpr const char* kFailedToken = "Failed";

std::string StoredAppleUserId() {
    auto* store = DataManager::Instance();
    return store != nullptr ? store->AppleUserId() : std::string();
}

}  // namespace

AppleLogin::AppleLogin(engine::IAppleSignIn* signIn)
    : SocialLogin(SocialType::Apple),
      signInWithApple(signIn),
      authKey_p8(engine::BuildSettings::GetString("appleAuthKeyP8")) {
    const std::string userId = StoredAppleUserId();
    if (!userId.empty()) {
        std::weak_ptr<void> alive = LifetimeToken();
        SignIn().GetCredentialState(userId, [this, alive](engine::AppleCredentialState state) {
            if (!alive.expired()) OnCredentialState(state);
        });
        isSilentLogin = true;
        OnSocialLoginSuccess(kSilentToken);
    }
    initTask.TrySetResult(true);
}

engine::IAppleSignIn& AppleLogin::SignIn() const {
    return signInWithApple != nullptr ? *signInWithApple : engine::PlatformServices::Apple();
}

engine::Task<std::shared_ptr<ResponseData>> AppleLogin::RequestLogin() {
    co_await initTask.GetTask();
    if (!isSilentLogin) SignInWithLogin();
    co_await loginTask.GetTask();
    auto answer = co_await LoginServer(static_cast<int32_t>(QuorloRequestCode::REQUEST_CODE_APPLE_LOGIN));
    co_return answer;
}

std::string AppleLogin::LoginParameter(const std::string& id) {
    std::string body = SocialLogin::LoginParameter(id);
    const std::string userId = StoredAppleUserId();
    if (!userId.empty() && isSilentLogin) body = SocketManager::SetParameter({body, userId});
    return body;
}

void AppleLogin::SignInWithLogin() {
    std::weak_ptr<void> alive = LifetimeToken();
    SignIn().LoginWithAppleId([this, alive](const engine::AppleSignInArgs& args) {
        if (!alive.expired()) OnLoginCompleted(args);
    });
}

void AppleLogin::OnLoginCompleted(const engine::AppleSignInArgs& args) {
    if (!args.error.empty()) {
        spdlog::info("Errors occurred: {}", args.error);
        return;
    }
    if (auto* store = DataManager::Instance()) store->SetAppleUserId(args.userId);
    OnAuthrizationSuccess(args.identityToken);
}

void AppleLogin::OnAuthrizationSuccess(std::string token) { OnSocialLoginSuccess(std::move(token)); }

void AppleLogin::LogOut() {
    if (auto* store = DataManager::Instance()) store->ClearAppleUserId();
    if (TPlayerPrefs::HasKey(PlayerPrefsKey::AppleRefreshToken)) TPlayerPrefs::DeleteKey(PlayerPrefsKey::AppleRefreshToken);
    if (TPlayerPrefs::HasKey(PlayerPrefsKey::AppleToken)) TPlayerPrefs::DeleteKey(PlayerPrefsKey::AppleToken);
}

AppleLogin::AppleAuthData AppleLogin::ReadAuthData(const nlohmann::json& answer) {
    AppleAuthData data;
    data.access_token = Zelk::Login::TextField(answer, "access_token");
    data.expires_in = Zelk::Login::TextField(answer, "expires_in");
    data.id_token = Zelk::Login::TextField(answer, "id_token");
    data.refresh_token = Zelk::Login::TextField(answer, "refresh_token");
    data.token_type = Zelk::Login::TextField(answer, "token_type");
    return data;
}

engine::Task<void> AppleLogin::GetAppleAuthData(std::string authCode) {
    Zelk::Login::FormFields fields;
    fields.push_back(FormField("client_id", engine::BuildSettings::GetString("appleServiceId")));
    fields.push_back(FormField("code", std::move(authCode)));
    fields.push_back(FormField("grant_type", "authorization_code"));
    fields.push_back(FormField("client_secret", GenerateClientSecret()));
    auto outcome = co_await Zelk::Login::PostTokenForm(engine::BuildSettings::GetString("appleTokenHost"), kTokenPath, std::move(fields));
    if (!outcome.ok) {
        OnAuthrizationSuccess(kFailedToken);
        co_return;
    }
    const auto answer = Zelk::Login::ReadTokenAnswer(outcome.text, "Apple token");
    if (!answer) co_return;
    const AppleAuthData data = ReadAuthData(*answer);
    if (!data.access_token.empty()) TPlayerPrefs::SetString(PlayerPrefsKey::AppleToken, data.access_token);
    if (!data.refresh_token.empty()) TPlayerPrefs::SetString(PlayerPrefsKey::AppleRefreshToken, data.refresh_token);
    OnAuthrizationSuccess(data.access_token);
}

engine::Task<void> AppleLogin::RefreshAppleToken(std::string refreshToken) {
    Zelk::Login::FormFields fields;
    fields.push_back(FormField("client_id", engine::BuildSettings::GetString("appleServiceId")));
    fields.push_back(FormField("refresh_token", std::move(refreshToken)));
    fields.push_back(FormField("grant_type", "refresh_token"));
    fields.push_back(FormField("client_secret", GenerateClientSecret()));
    auto outcome = co_await Zelk::Login::PostTokenForm(engine::BuildSettings::GetString("appleTokenHost"), kTokenPath, std::move(fields));
    if (!outcome.ok) {
        OnAuthrizationSuccess(kFailedToken);
        co_return;
    }
    const auto answer = Zelk::Login::ReadTokenAnswer(outcome.text, "Apple refresh");
    if (!answer) co_return;
    const AppleAuthData data = ReadAuthData(*answer);
    if (!data.access_token.empty()) TPlayerPrefs::SetString(PlayerPrefsKey::AppleToken, data.access_token);
    OnAuthrizationSuccess(data.access_token);
}

std::string AppleLogin::GetPrivateKey() const {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start <= authKey_p8.size()) {
        const std::size_t end = authKey_p8.find('\n', start);
        lines.push_back(authKey_p8.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    std::string body;
    for (std::size_t i = 1; i + 1 < lines.size(); ++i) body += lines[i];
    return body;
}

std::string AppleLogin::GenerateClientSecret() const {
    // A key block carries marker lines; the build setting may also hold the bare body.
    const std::string body = authKey_p8.find('\n') != std::string::npos ? GetPrivateKey() : authKey_p8;
    Zelk::Login::AppleClientSecretClaims claims;
    claims.keyId = engine::BuildSettings::GetString("appleKeyId");
    claims.teamId = engine::BuildSettings::GetString("appleTeamId");
    claims.audience = engine::BuildSettings::GetString("appleIssuerUrl");
    claims.serviceId = engine::BuildSettings::GetString("appleServiceId");
    claims.issuedAt = Zelk::Login::NowUnixSeconds();
    return Zelk::Login::SignAppleClientSecret(body, claims);
}
