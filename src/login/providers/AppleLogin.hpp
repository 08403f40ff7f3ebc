#pragma once
// The Apple provider: the token is the identity token of Sign in with Apple, whose user id is
// then kept in the user-data store; with a stored user id, a later provider signs in silently
// with the token "NONE" and the user id as a seventh body line. It also carries the token
// exchange with Apple's token endpoint, signed by an ES256 client-secret token.
//
// Build settings: "appleServiceId", "appleKeyId", "appleTeamId", "appleIssuerUrl",
// "appleTokenHost" and "appleAuthKeyP8" (the EC P-256 signing key in PKCS #8 form: the Base64
// body on one line, or a whole key block with its marker lines).

#include <string>

#include <nlohmann/json.hpp>

#include "engine/platform/AppleSignIn.hpp"
#include "login/providers/SocialLogin.hpp"

class AppleLogin : public SocialLogin {
public:
    static constexpr const char* kTokenPath = "/auth/token";
    static constexpr const char* kSilentToken = "NONE";

    struct AppleAuthData {
        std::string access_token;
        std::string expires_in;
        std::string id_token;
        std::string refresh_token;
        std::string token_type;
    };

    // `signInWithApple`: the platform sign-in to use; the process's when nothing is given.
    explicit AppleLogin(engine::IAppleSignIn* signInWithApple = nullptr);

    engine::Task<std::shared_ptr<ResponseData>> RequestLogin() override;
    // The six lines, and on a silent sign-in the stored Apple user id as a seventh.
    std::string LoginParameter(const std::string& deviceId) override;
    // Forgets the Apple user id and deletes the stored Apple tokens.
    void LogOut() override;

    void SignInWithLogin();
    void OnLoginCompleted(const engine::AppleSignInArgs& args);
    void OnAuthrizationSuccess(std::string token);
    void OnCredentialState(engine::AppleCredentialState state) { userCredentialState = state; }

    bool IsSilentLogin() const { return isSilentLogin; }
    engine::AppleCredentialState UserCredentialState() const { return userCredentialState; }

    // The exchange of an authorization code, and the refresh; nothing in the client calls them.
    engine::Task<void> GetAppleAuthData(std::string authCode);
    engine::Task<void> RefreshAppleToken(std::string refreshToken);

    // A JSON Web Token signed with ES256 by the build's key: header alg/kid, claims iss, iat,
    // exp (an hour later), aud and sub. Throws std::runtime_error when the key does not load.
    std::string GenerateClientSecret() const;
    // The Base64 body of a key block: every line but the first and the last.
    std::string GetPrivateKey() const;

private:
    static AppleAuthData ReadAuthData(const nlohmann::json& answer);
    // The given platform sign-in, or the process's, looked up at each use.
    engine::IAppleSignIn& SignIn() const;

    engine::IAppleSignIn* signInWithApple;
    bool isSilentLogin = false;
    std::string authKey_p8;
    engine::AppleCredentialState userCredentialState = engine::AppleCredentialState::NotFound;
};
