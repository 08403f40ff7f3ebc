#pragma once
// The Google provider: the platform's Google sign-in gives a server authorization code, which
// is exchanged for an OAuth access token and a refresh token, both kept in the encrypted
// settings. On later starts the stored access token is checked with the token-info endpoint
// and, when refused, refreshed, so that the player is not asked again. The game server
// receives the access token, or "Failed" when an exchange failed.
//
// Build settings: "googleClientId", "googleClientSecret", "googleTokenHost" (the OAuth token
// endpoint's scheme and host) and "googleTokenInfoHost" (the token-info endpoint's).

#include <string>

#include <nlohmann/json.hpp>

#include "engine/platform/GoogleSignIn.hpp"
#include "login/providers/SocialLogin.hpp"

class GoogleLogin : public SocialLogin {
public:
    static constexpr const char* kTokenPath = "/oauth2/v4/token";
    static constexpr const char* kTokenInfoPath = "/oauth2/v3/tokeninfo";

    // The token endpoint's answer, read by exact field name.
    struct GoogleAuthData {
        std::string access_token;
        std::string token_type;
        int32_t expires_in = 0;
        std::string refresh_token;
    };

    // Configures the platform sign-in when this process has not yet.
    GoogleLogin();

    engine::Task<std::shared_ptr<ResponseData>> RequestLogin() override;
    // Signs out of the platform sign-in and deletes both stored Google tokens.
    void LogOut() override;

    // Completion of the interactive platform sign-in.
    void OnSignInFinished(const engine::GoogleSignInResult& result);
    // Completion of a silent platform sign-in (no path of the client starts one).
    void OnSignInSilentlyFinished(const engine::GoogleSignInResult& result);

    // The code exchange, the check of the stored token and the refresh; each ends the token
    // step (or leaves it pending when an answer cannot be read).
    engine::Task<void> GetGoogleAuthData(std::string authCode);
    engine::Task<void> SignInWithGoogleToken();
    engine::Task<void> RefreshGoogleToken();

    void OnAuthrizationSuccess(std::string token);

private:
    static GoogleAuthData ReadAuthData(const nlohmann::json& answer);

    std::string providerToken;
    std::string client_id;
    std::string client_secret;
    // The process's Google sign-in, looked up at each use.
    static engine::IGoogleSignIn& Google();
};
