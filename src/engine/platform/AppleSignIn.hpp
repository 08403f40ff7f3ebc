#pragma once
// Sign in with Apple: a sign-in whose callback carries an error text or the user's id, e-mail,
// display name, identity token and authorization code; a credential-state query for a user id.
#include <functional>
#include <string>
#include <utility>

namespace engine {

struct AppleSignInArgs {
    std::string error;
    std::string userId;
    std::string email;
    std::string displayName;
    std::string identityToken;
    std::string authorizationCode;
};

enum class AppleCredentialState { Revoked = 0, Authorized = 1, NotFound = 2 };

class IAppleSignIn {
public:
    virtual ~IAppleSignIn() = default;
    virtual void LoginWithAppleId(std::function<void(const AppleSignInArgs&)> done) = 0;
    virtual void GetCredentialState(const std::string& userId, std::function<void(AppleCredentialState)> done) = 0;
};

// Local form: the configured user id and identity token, or an error ("cancel" gives the error
// "The user canceled the authorization attempt"). Neither is ever logged.
class LocalAppleSignIn final : public IAppleSignIn {
public:
    struct Options {
        std::string userId;
        std::string identityToken;
        std::string authorizationCode;
        bool cancel = false;
    };
    explicit LocalAppleSignIn(Options options) : options_(std::move(options)) {}

    void LoginWithAppleId(std::function<void(const AppleSignInArgs&)> done) override;
    void GetCredentialState(const std::string& userId, std::function<void(AppleCredentialState)> done) override;

private:
    Options options_;
};

}  // namespace engine
