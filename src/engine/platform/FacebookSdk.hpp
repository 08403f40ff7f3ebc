#pragma once
// The Facebook sign-in SDK's calls: initialisation with an init-complete and a hide callback,
// app activation, the logged-in flag, the current access token, login with read permissions,
// sign-out. Initialisation is process-wide and done at most once.
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace engine {

struct FacebookLoginResult {
    bool cancelled = false;
    std::string error;
};

class IFacebookSdk {
public:
    virtual ~IFacebookSdk() = default;
    virtual bool IsInitialized() = 0;
    virtual void Init(std::function<void()> onInitComplete, std::function<void(bool isGameShown)> onHide) = 0;
    virtual void ActivateApp() = 0;
    virtual bool IsLoggedIn() = 0;
    virtual std::string CurrentAccessToken() = 0;
    virtual void LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                          std::function<void(const FacebookLoginResult&)> done) = 0;
    virtual void LogOut() = 0;
};

// Local form: the account's token comes from the settings; "cancel" makes every login a cancel.
// An empty token makes a login fail without a user. The token is never logged.
class LocalFacebookSdk final : public IFacebookSdk {
public:
    struct Options {
        std::string accessToken;
        bool cancel = false;
        bool failInit = false;
    };
    explicit LocalFacebookSdk(Options options) : options_(std::move(options)) {}

    bool IsInitialized() override { return initialized_; }
    void Init(std::function<void()> onInitComplete, std::function<void(bool)> onHide) override;
    void ActivateApp() override { ++activations_; }
    bool IsLoggedIn() override { return loggedIn_; }
    std::string CurrentAccessToken() override { return loggedIn_ ? options_.accessToken : std::string(); }
    void LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                  std::function<void(const FacebookLoginResult&)> done) override;
    void LogOut() override { loggedIn_ = false; }

    int Activations() const { return activations_; }
    // Raises the hide callback given to Init, as the SDK does when its own screen covers the game.
    void RaiseHideForTests(bool isGameShown) const;

private:
    Options options_;
    bool initialized_ = false;
    bool loggedIn_ = false;
    int activations_ = 0;
    std::function<void(bool)> onHide_;
};

}  // namespace engine
