#pragma once
// The sign-in provider contract. A provider obtains one text token by its own means and sends
// the login request with it, awaiting one of the answers 102 (known player), 101 (new player),
// 20002 (failure) or 105 (account awaiting deletion).
//
//   std::shared_ptr<SocialLogin> provider = SocialLogin::GetCurrentSocial();   // stored kind, or nothing
//   if (!provider) provider = std::make_shared<GuestLogin>();                  // a button's choice
//   std::shared_ptr<ResponseData> answer = co_await provider->RequestLogin();
//   switch (answer ? answer->responseCode : 0) { case 102: ...; case 101: ...; }
//   // provider->DeviceId() is the device key of a following registration.
//   provider->LogOut();                                                       // a sign-out
//
// A provider serves one sign-in attempt; make a new one for the next. RequestLogin completes
// with nothing when the token is blank (no request is sent), faults when the awaited request
// times out, and stays pending when the platform sign-in is cancelled or fails. Keep the
// provider alive while its sign-in is awaited: destroying it drops the sign-in (its awaiting
// code never runs). Tokens, codes and identities are never written to the log. Main thread only.

#include <memory>
#include <string>

#include "engine/Task.hpp"
#include "login/providers/SocialType.hpp"
#include "network/records/common/ResponseData.hpp"

class SocialLogin {
public:
    // The plain setting that holds the kind of the provider that last signed in.
    static constexpr const char* kSocialTypeSetting = "SocialType";
    // The login request's accepted answers, in the order the request lists them.
    static constexpr int32_t kAnswerLogin = 102;
    static constexpr int32_t kAnswerRegistration = 101;
    static constexpr int32_t kAnswerLoginFail = 20002;
    static constexpr int32_t kAnswerUserDeletion = 105;

    virtual ~SocialLogin() = default;
    SocialLogin(const SocialLogin&) = delete;
    SocialLogin& operator=(const SocialLogin&) = delete;

    // A new provider of the kind stored under "SocialType"; nothing when the setting is absent
    // or holds an unknown kind. Each call makes a new provider (with its SDK set-up).
    static std::shared_ptr<SocialLogin> GetCurrentSocial();
    // A new provider of `type`.
    static std::shared_ptr<SocialLogin> Create(SocialType type);

    SocialType GetSocialType() const { return socialType_; }
    // The device identifier sent with the last login request.
    const std::string& DeviceId() const { return deviceId; }

    // Obtains the token and sends the login request; the answer record (codes 102, 101,
    // 20002 as an empty record, 105 as a UserDeletionData), or nothing for a blank token.
    virtual engine::Task<std::shared_ptr<ResponseData>> RequestLogin() = 0;
    // As RequestLogin, with the answer taken as a T (nothing when it is not one).
    template <class T>
    engine::Task<std::shared_ptr<T>> RequestLoginAs() {
        auto answer = co_await RequestLogin();
        co_return std::dynamic_pointer_cast<T>(answer);
    }

    // The login body: token, "1", "1", device id, "125", device id on six lines.
    virtual std::string LoginParameter(const std::string& deviceId);
    // Signs out of the provider's platform sign-in (nothing for the guest).
    virtual void LogOut() {}

    // Keeps the token and completes the token step with it.
    void OnSocialLoginSuccess(std::string token);

    // The login request with the device identifier read now.
    engine::Task<std::shared_ptr<ResponseData>> LoginServer(int32_t loginRequest);
    // Builds the body, and sends it unless the token is blank (then completes with nothing).
    engine::Task<std::shared_ptr<ResponseData>> LoginServer(int32_t loginRequest, std::string deviceId);

    // Binds the provider's own coroutines and platform callbacks to its life.
    std::weak_ptr<void> LifetimeToken() const { return life_; }

    // The device identifier of the last login request; read by a new character's registration.
    std::string deviceId;

protected:
    explicit SocialLogin(SocialType type) : socialType_(type) {}

    const std::string& AccessToken() const { return accessToken; }

    SocialType socialType_;
    std::string accessToken;
    engine::CompletionSource<bool> initTask;
    engine::CompletionSource<std::string> loginTask;

private:
    std::shared_ptr<int> life_ = std::make_shared<int>(0);
};
