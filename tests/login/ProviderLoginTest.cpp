// The sign-in providers against the loopback peer: the login frames byte for byte, the guest
// token, the answers the sign-in completes with, and the stored provider choice.

#include <gtest/gtest.h>

#include "engine/platform/AppleSignIn.hpp"
#include "engine/Log.hpp"
#include "engine/platform/FacebookSdk.hpp"
#include "login/LoginTestSupport.hpp"
#include "login/providers/AppleLogin.hpp"
#include "login/providers/FacebookLogin.hpp"
#include "login/providers/GoogleLogin.hpp"
#include "login/providers/GuestLogin.hpp"
#include "network/records/common/UserDeletionData.hpp"

using logintest::kDeviceId;
using Zelk::Peer::AnswerFrame;
using Zelk::Peer::PeerWriter;
using Zelk::Peer::RequestFrame;

namespace {

// Computed outside the client: t=3f9c2a71e0b84d56; 11 times t=$(printf '%s' "$t" | sha256sum | cut -d' ' -f1)
// ('3' is 51; 51 - 40 iterations).
constexpr const char* kGuestToken = "48419ac6f639dbc8f541432057e58ab932ce6a43538d2d3db6b71716beea3125";
// t=d0; 60 times the same ('d' is 100).
constexpr const char* kGuestTokenOfD0 = "6f69766b317ba65e43a1dcda86a5a939ef630e754ca035ac0ff7d78c8f709336";

std::string SixLines(const std::string& token) {
    return token + "\n1\n1\n" + kDeviceId + "\n125\n" + kDeviceId;
}

class ProviderLogin : public logintest::LoginFixture {
protected:
    void SetUp() override {
        LoginFixture::SetUp();
        ASSERT_TRUE(ConnectPeer());
    }
    // Answers every login request of `code` with an empty answer `answer`.
    void AnswerWith(int32_t code, int32_t answer) {
        peer_.Reply(code, [answer](const RequestFrame&) { return AnswerFrame(answer, 0, {}); });
    }
    std::shared_ptr<ResponseData> SignIn(SocialLogin& provider) {
        auto signingIn = provider.RequestLogin();
        EXPECT_TRUE(Tick([&] { return signingIn.IsCompleted(); }));
        EXPECT_TRUE(signingIn.IsCompletedSuccessfully());
        return signingIn.IsCompletedSuccessfully() ? signingIn.Result() : nullptr;
    }
};

}  // namespace

TEST(GuestToken, RepeatsSha256OverTheHexTextAsManyTimesAsTheFirstUnitIsAboveTheOffset) {
    EXPECT_EQ(GuestLogin::GetHash(kDeviceId), kGuestToken);
    EXPECT_EQ(GuestLogin::GetHash("d0"), kGuestTokenOfD0);
    EXPECT_EQ(GuestLogin::GetHash(kDeviceId), GuestLogin::GetHash(kDeviceId));
    // A first unit at or below the offset ('(' is 40, ' ' is 32) runs no iteration.
    EXPECT_EQ(GuestLogin::GetHash("(abc"), "(abc");
    EXPECT_EQ(GuestLogin::GetHash(" 12"), " 12");
    EXPECT_THROW(GuestLogin::GetHash(""), std::invalid_argument);
}

TEST_F(ProviderLogin, GuestSendsItsTokenOnSixLinesWithCode100) {
    AnswerWith(100, 102);
    GuestLogin guest;
    auto answer = SignIn(guest);
    ASSERT_NE(answer, nullptr);
    EXPECT_EQ(answer->responseCode, 102);
    const auto sent = RequestsOf(100);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].raw, TextFrame(100, SixLines(kGuestToken)));
    EXPECT_EQ(guest.DeviceId(), kDeviceId);
}

TEST_F(ProviderLogin, TheSignInCompletesWithEachAcceptedAnswer) {
    for (int32_t code : {101, 20002}) {
        AnswerWith(100, code);
        GuestLogin guest;
        auto answer = SignIn(guest);
        ASSERT_NE(answer, nullptr) << code;
        EXPECT_EQ(answer->responseCode, code);
    }
    // 105 carries the account that awaits deletion.
    peer_.Reply(100, [](const RequestFrame&) {
        PeerWriter body;
        body.Byte(1).Int32(77).Text("Rex").Text("").Int32(0).Text("").Bool(false).Int64(0);
        body.Int64(1767225600000);
        return AnswerFrame(105, 0, body.Bytes());
    });
    GuestLogin guest;
    auto deletion = std::dynamic_pointer_cast<Quorlo::Network::Data::UserDeletionData>(SignIn(guest));
    ASSERT_NE(deletion, nullptr);
    EXPECT_EQ(deletion->responseCode, 105);
    ASSERT_NE(deletion->userData, nullptr);
    EXPECT_EQ(deletion->userData->id, 77);
    EXPECT_EQ(deletion->deleteTime, 1767225600000);
}

TEST_F(ProviderLogin, FacebookWithAUserAlreadyLoggedInSendsItsTokenWithCode9) {
    engine::LocalFacebookSdk::Options options;
    options.accessToken = "fb-token-7";
    engine::PlatformServices::SetFacebook(std::make_unique<engine::LocalFacebookSdk>(options));
    AnswerWith(9, 102);
    FacebookLogin first;
    ASSERT_NE(SignIn(first), nullptr);
    // The SDK is initialised once; the second provider finds a logged-in user.
    FacebookLogin second;
    ASSERT_NE(SignIn(second), nullptr);
    const auto sent = RequestsOf(9);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].raw, TextFrame(9, SixLines("fb-token-7")));
    EXPECT_EQ(sent[1].raw, sent[0].raw);
}

TEST_F(ProviderLogin, AFacebookCancelSendsNothingAndLeavesTheSignInPending) {
    engine::LocalFacebookSdk::Options options;
    options.accessToken = "fb-token-7";
    options.cancel = true;
    engine::PlatformServices::SetFacebook(std::make_unique<engine::LocalFacebookSdk>(options));
    engine::LogCapture log;
    FacebookLogin provider;
    auto signingIn = provider.RequestLogin();
    engine::Engine::Tick();
    EXPECT_FALSE(signingIn.IsCompleted());
    EXPECT_TRUE(log.Contains("User cancelled login"));
    EXPECT_TRUE(RequestsOf(9).empty());
}

TEST_F(ProviderLogin, ABlankTokenSendsNothingAndCompletesWithNothing) {
    engine::LocalFacebookSdk::Options options;
    options.accessToken = " \t ";
    engine::PlatformServices::SetFacebook(std::make_unique<engine::LocalFacebookSdk>(options));
    FacebookLogin provider;
    provider.deviceId = "earlier";
    auto signingIn = provider.RequestLogin();
    ASSERT_TRUE(Tick([&] { return signingIn.IsCompleted(); }));
    ASSERT_TRUE(signingIn.IsCompletedSuccessfully());
    EXPECT_EQ(signingIn.Result(), nullptr);
    EXPECT_EQ(provider.DeviceId(), "earlier");
    EXPECT_TRUE(RequestsOf(9).empty());
}

TEST_F(ProviderLogin, TheBodyDropsAnEmptyFirstLineButKeepsLaterEmptyOnes) {
    struct Probe : GuestLogin {
        std::string With(const std::string& token, const std::string& device) {
            accessToken = token;
            return LoginParameter(device);
        }
    } probe;
    EXPECT_EQ(probe.With("T", "D"), "T\n1\n1\nD\n125\nD");
    EXPECT_EQ(probe.With("", "D"), "1\n1\nD\n125\nD");
    EXPECT_EQ(probe.With("T", ""), "T\n1\n1\n\n125\n");
}

TEST_F(ProviderLogin, AppleWithAStoredUserIdSignsInSilentlyOnSevenLines) {
    Zelk::Common::Manager::DataManager::Instance()->SetAppleUserId("apple-user-1");
    engine::LocalAppleSignIn::Options options;
    options.userId = "other";
    options.identityToken = "never-used";
    engine::LocalAppleSignIn platform(options);
    AnswerWith(365, 102);
    AppleLogin apple(&platform);
    EXPECT_TRUE(apple.IsSilentLogin());
    ASSERT_NE(SignIn(apple), nullptr);
    const auto sent = RequestsOf(365);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].raw, TextFrame(365, SixLines("NONE") + "\napple-user-1"));
}

TEST_F(ProviderLogin, AppleAfterLogOutOpensThePlatformSignInAndSendsSixLines) {
    auto* store = Zelk::Common::Manager::DataManager::Instance();
    store->SetAppleUserId("apple-user-1");
    engine::LocalAppleSignIn::Options options;
    options.userId = "apple-user-2";
    options.identityToken = "identity-token-2";
    engine::LocalAppleSignIn platform(options);
    AppleLogin(&platform).LogOut();
    EXPECT_EQ(store->AppleUserId(), "");

    AnswerWith(365, 101);
    AppleLogin apple(&platform);
    EXPECT_FALSE(apple.IsSilentLogin());
    auto answer = SignIn(apple);
    ASSERT_NE(answer, nullptr);
    EXPECT_EQ(answer->responseCode, 101);
    const auto sent = RequestsOf(365);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].raw, TextFrame(365, SixLines("identity-token-2")));
    EXPECT_EQ(store->AppleUserId(), "apple-user-2");
}

TEST_F(ProviderLogin, AnAppleErrorIsLoggedAndSendsNothing) {
    engine::LocalAppleSignIn::Options options;
    options.cancel = true;
    engine::LocalAppleSignIn platform(options);
    engine::LogCapture log;
    AppleLogin apple(&platform);
    auto signingIn = apple.RequestLogin();
    engine::Engine::Tick();
    EXPECT_FALSE(signingIn.IsCompleted());
    EXPECT_TRUE(log.Contains("Errors occurred: "));
    EXPECT_TRUE(RequestsOf(365).empty());
}

TEST_F(ProviderLogin, NoTokenOrIdentityReachesTheLog) {
    engine::LogCapture log;
    socket_->IsDebug = true;
    AnswerWith(100, 102);
    GuestLogin guest;
    ASSERT_NE(SignIn(guest), nullptr);
    EXPECT_FALSE(log.Contains(kGuestToken));
    EXPECT_FALSE(log.Contains(kDeviceId));
}

TEST_F(ProviderLogin, TheStoredKindChoosesTheProvider) {
    auto& settings = engine::SettingsStore::Instance();
    EXPECT_EQ(SocialLogin::GetCurrentSocial(), nullptr);
    const std::pair<int, SocialType> kinds[] = {
        {0, SocialType::Facebook}, {1, SocialType::Google}, {2, SocialType::Guest}, {3, SocialType::Apple}};
    for (const auto& [stored, kind] : kinds) {
        settings.SetInt("SocialType", stored);
        auto provider = SocialLogin::GetCurrentSocial();
        ASSERT_NE(provider, nullptr) << stored;
        EXPECT_EQ(provider->GetSocialType(), kind);
    }
    settings.SetInt("SocialType", 7);
    EXPECT_EQ(SocialLogin::GetCurrentSocial(), nullptr);
}
