#pragma once
// The Google sign-in SDK's calls: a process-wide configuration, an interactive (and a silent)
// sign-in whose result carries the server authorization code, or errors, or a cancel; sign-out.
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace engine {

struct GoogleSignInConfiguration {
    bool requestAuthCode = false;
    bool forceTokenRefresh = false;
    bool requestEmail = false;
    bool requestIdToken = false;
    bool requestProfile = false;
    std::string webClientId;
};

struct GoogleSignInError {
    std::string statusName;
    std::string message;
};

enum class SignInOutcome { Completed, Faulted, Canceled };

struct GoogleSignInResult {
    SignInOutcome outcome = SignInOutcome::Canceled;
    std::string authCode;
    std::string email;
    std::vector<GoogleSignInError> errors;
};

class IGoogleSignIn {
public:
    virtual ~IGoogleSignIn() = default;
    virtual bool HasConfiguration() = 0;
    virtual void Configure(const GoogleSignInConfiguration& configuration) = 0;
    virtual void SignIn(std::function<void(const GoogleSignInResult&)> done) = 0;
    virtual void SignInSilently(std::function<void(const GoogleSignInResult&)> done) = 0;
    virtual void SignOut() = 0;
};

// Local form: answers with the configured authorization code, or a fault with the configured
// error status, or a cancel. The code is never logged.
class LocalGoogleSignIn final : public IGoogleSignIn {
public:
    struct Options {
        std::string authCode;
        bool cancel = false;
        std::string errorStatus;  // non-empty: every sign-in faults with this status name
    };
    explicit LocalGoogleSignIn(Options options) : options_(std::move(options)) {}

    bool HasConfiguration() override { return configured_; }
    void Configure(const GoogleSignInConfiguration& configuration) override;
    void SignIn(std::function<void(const GoogleSignInResult&)> done) override;
    void SignInSilently(std::function<void(const GoogleSignInResult&)> done) override { SignIn(std::move(done)); }
    void SignOut() override { signedIn_ = false; }

    const GoogleSignInConfiguration& Configuration() const { return configuration_; }
    bool SignedIn() const { return signedIn_; }
    int SignInCount() const { return signInCount_; }

private:
    Options options_;
    GoogleSignInConfiguration configuration_;
    bool configured_ = false;
    bool signedIn_ = false;
    int signInCount_ = 0;
};

}  // namespace engine
