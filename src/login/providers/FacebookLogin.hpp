#pragma once
// The Facebook provider: the token is the Facebook SDK's current access token after a login
// (or at once when a user is already logged in to the SDK).

#include "engine/platform/FacebookSdk.hpp"
#include "login/providers/SocialLogin.hpp"

class FacebookLogin : public SocialLogin {
public:
    // Initialises the SDK when this process has not yet (process-wide, at most once).
    FacebookLogin();

    engine::Task<std::shared_ptr<ResponseData>> RequestLogin() override;
    void LogOut() override;

private:
    void Init();
    static void OnHideUnity(bool isGameShown);
    void LoginCallback(const engine::FacebookLoginResult& result);

    // The process's SDK, looked up at each use (the platform services can be replaced).
    static engine::IFacebookSdk& Sdk();
};
