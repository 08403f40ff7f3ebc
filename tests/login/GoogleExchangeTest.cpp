// The Google provider against a loopback OAuth host: the token check, the refresh and the code
// exchange, with the tokens they keep in the encrypted settings, and the login they lead to.

#include <gtest/gtest.h>

#include <mutex>

#include "engine/Log.hpp"
#include "engine/platform/GoogleSignIn.hpp"
#include "foundation/util/TPlayerPrefs.hpp"
#include "login/LoginTestSupport.hpp"
#include "login/providers/GoogleLogin.hpp"
#include "network/http/NetworkManager.hpp"
#include "support/LoopbackWebServer.hpp"

using logintest::kDeviceId;
using Zelk::Common::Data::Enums::PlayerPrefsKey;
using Zelk::Common::Util::TPlayerPrefs;
using Zelk::Peer::AnswerFrame;
using Zelk::Peer::RequestFrame;

namespace {

struct Seen {
    std::string path;
    std::multimap<std::string, std::string> form;
    std::string contentType;
};

// An OAuth host: the token-info endpoint accepts "valid-token"; the token endpoint refreshes
// "refresh-1" into "fresh-token" and exchanges the code "auth-1" for "code-token" and
// "refresh-2". Everything else is refused with 400.
class OAuthHost {
public:
    OAuthHost() {
        web_.Routes().Post(GoogleLogin::kTokenInfoPath, [this](const httplib::Request& req, httplib::Response& res) {
            Record(req);
            if (req.get_param_value("access_token") == "valid-token") {
                res.set_content(R"({"aud":"test-client.apps.example","expires_in":"3000"})", "application/json");
            } else {
                res.status = 400;
                res.set_content(R"({"error":"invalid_token"})", "application/json");
            }
        });
        web_.Routes().Post(GoogleLogin::kTokenPath, [this](const httplib::Request& req, httplib::Response& res) {
            Record(req);
            const std::string grant = req.get_param_value("grant_type");
            if (!answerOverride.empty()) {
                res.set_content(answerOverride, "application/json");
            } else if (grant == "refresh_token" && req.get_param_value("refresh_token") == "refresh-1") {
                res.set_content(R"({"access_token":"fresh-token","token_type":"Bearer","expires_in":3599})",
                                "application/json");
            } else if (grant == "authorization_code" && req.get_param_value("code") == "auth-1") {
                res.set_content(
                    R"({"access_token":"code-token","token_type":"Bearer","expires_in":3599,"refresh_token":"refresh-2"})",
                    "application/json");
            } else {
                res.status = 400;
                res.set_content(R"({"error":"invalid_grant"})", "application/json");
            }
        });
        web_.Start();
    }
    std::string Url() const { return web_.Url(); }
    std::vector<Seen> Requests() const {
        std::lock_guard<std::mutex> guard(mutex_);
        return seen_;
    }
    std::string answerOverride;

private:
    void Record(const httplib::Request& req) {
        std::lock_guard<std::mutex> guard(mutex_);
        std::multimap<std::string, std::string> form(req.params.begin(), req.params.end());
        seen_.push_back(Seen{req.path, form, req.get_header_value("Content-Type")});
    }
    testsupport::LoopbackWebServer web_;
    mutable std::mutex mutex_;
    std::vector<Seen> seen_;
};

std::string Param(const Seen& seen, const std::string& name) {
    const auto found = seen.form.find(name);
    return found == seen.form.end() ? std::string("(absent)") : found->second;
}

class GoogleExchange : public logintest::LoginFixture {
protected:
    void SetUp() override {
        LoginFixture::SetUp();
        auto settings = logintest::TestBuildSettings();
        settings["googleTokenHost"] = host_.Url();
        settings["googleTokenInfoHost"] = host_.Url();
        engine::BuildSettings::LoadJson(settings);
        ASSERT_TRUE(ConnectPeer());
        peer_.Reply(45, [](const RequestFrame&) { return AnswerFrame(102, 0, {}); });
    }
    void UseSignIn(std::string authCode) {
        engine::LocalGoogleSignIn::Options options;
        options.authCode = std::move(authCode);
        auto platform = std::make_unique<engine::LocalGoogleSignIn>(options);
        google_ = platform.get();
        engine::PlatformServices::SetGoogle(std::move(platform));
    }
    // Signs in and gives the first line of the login body sent.
    std::string SignInToken() {
        GoogleLogin provider;
        auto signingIn = provider.RequestLogin();
        EXPECT_TRUE(Tick([&] { return signingIn.IsCompleted(); }));
        EXPECT_TRUE(signingIn.IsCompletedSuccessfully());
        const auto sent = RequestsOf(45);
        if (sent.empty()) return "(nothing sent)";
        const std::string body(sent.back().body.begin(), sent.back().body.end());
        EXPECT_EQ(body.substr(body.find('\n')), std::string("\n1\n1\n") + kDeviceId + "\n125\n" + kDeviceId);
        return body.substr(0, body.find('\n'));
    }

    OAuthHost host_;
    engine::LocalGoogleSignIn* google_ = nullptr;
};

}  // namespace

TEST_F(GoogleExchange, AStoredValidTokenIsSentWithoutThePlatformScreenOrTheTokenEndpoint) {
    UseSignIn("auth-1");
    TPlayerPrefs::SetString(PlayerPrefsKey::GoogleToken, "valid-token");
    EXPECT_EQ(SignInToken(), "valid-token");
    const auto seen = host_.Requests();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].path, GoogleLogin::kTokenInfoPath);
    EXPECT_EQ(Param(seen[0], "access_token"), "valid-token");
    EXPECT_EQ(seen[0].contentType, "application/x-www-form-urlencoded");
    EXPECT_EQ(google_->SignInCount(), 0);
}

TEST_F(GoogleExchange, AnExpiredTokenIsRefreshedOnceAndReplacedWhileTheRefreshTokenStays) {
    UseSignIn("auth-1");
    TPlayerPrefs::SetString(PlayerPrefsKey::GoogleToken, "expired-token");
    TPlayerPrefs::SetString(PlayerPrefsKey::GoogleRefreshToken, "refresh-1");
    EXPECT_EQ(SignInToken(), "fresh-token");
    const auto seen = host_.Requests();
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].path, GoogleLogin::kTokenInfoPath);
    EXPECT_EQ(seen[1].path, GoogleLogin::kTokenPath);
    EXPECT_EQ(Param(seen[1], "refresh_token"), "refresh-1");
    EXPECT_EQ(Param(seen[1], "client_id"), "test-client.apps.example");
    EXPECT_EQ(Param(seen[1], "client_secret"), "test-secret-0123456789ab");
    EXPECT_EQ(Param(seen[1], "grant_type"), "refresh_token");
    EXPECT_EQ(TPlayerPrefs::GetString(PlayerPrefsKey::GoogleToken, ""), "fresh-token");
    EXPECT_EQ(TPlayerPrefs::GetString(PlayerPrefsKey::GoogleRefreshToken, ""), "refresh-1");
}

TEST_F(GoogleExchange, ARefusedRefreshSignsInWithFailedAndChangesNothingStored) {
    UseSignIn("auth-1");
    TPlayerPrefs::SetString(PlayerPrefsKey::GoogleToken, "expired-token");
    TPlayerPrefs::SetString(PlayerPrefsKey::GoogleRefreshToken, "revoked");
    EXPECT_EQ(SignInToken(), "Failed");
    EXPECT_EQ(host_.Requests().size(), 2u);
    EXPECT_EQ(TPlayerPrefs::GetString(PlayerPrefsKey::GoogleToken, ""), "expired-token");
    EXPECT_EQ(TPlayerPrefs::GetString(PlayerPrefsKey::GoogleRefreshToken, ""), "revoked");
}

TEST_F(GoogleExchange, WithoutAStoredTokenTheCodeOfTheInteractiveSignInIsExchanged) {
    UseSignIn("auth-1");
    EXPECT_EQ(SignInToken(), "code-token");
    EXPECT_EQ(google_->SignInCount(), 1);
    EXPECT_TRUE(google_->Configuration().requestAuthCode);
    EXPECT_EQ(google_->Configuration().webClientId, "test-client.apps.example");
    const auto seen = host_.Requests();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(Param(seen[0], "code"), "auth-1");
    EXPECT_EQ(Param(seen[0], "grant_type"), "authorization_code");
    EXPECT_EQ(TPlayerPrefs::GetString(PlayerPrefsKey::GoogleToken, ""), "code-token");
    EXPECT_EQ(TPlayerPrefs::GetString(PlayerPrefsKey::GoogleRefreshToken, ""), "refresh-2");
}

TEST_F(GoogleExchange, ARefusedExchangeSignsInWithFailed) {
    UseSignIn("stale-code");
    EXPECT_EQ(SignInToken(), "Failed");
    EXPECT_FALSE(TPlayerPrefs::HasKey(PlayerPrefsKey::GoogleToken));
}

TEST_F(GoogleExchange, AnAnswerWithoutAccessTokenSendsNothing) {
    UseSignIn("auth-1");
    host_.answerOverride = R"({"token_type":"Bearer"})";
    GoogleLogin provider;
    auto signingIn = provider.RequestLogin();
    ASSERT_TRUE(Tick([&] { return signingIn.IsCompleted(); }));
    EXPECT_EQ(signingIn.Result(), nullptr);
    EXPECT_TRUE(RequestsOf(45).empty());
}

TEST_F(GoogleExchange, AnAnswerThatIsNoJsonObjectLeavesTheSignInPending) {
    UseSignIn("auth-1");
    host_.answerOverride = R"(["code-token"])";
    engine::LogCapture log;
    GoogleLogin provider;
    auto signingIn = provider.RequestLogin();
    ASSERT_TRUE(Tick([&] { return host_.Requests().size() == 1 && log.Contains("not a JSON object"); }));
    engine::Engine::Tick();
    EXPECT_FALSE(signingIn.IsCompleted());
    EXPECT_TRUE(RequestsOf(45).empty());
}

TEST_F(GoogleExchange, ACancelledOrFaultedPlatformSignInIsLoggedAndSendsNothing) {
    engine::LogCapture log;
    engine::LocalGoogleSignIn::Options cancel;
    cancel.cancel = true;
    engine::PlatformServices::SetGoogle(std::make_unique<engine::LocalGoogleSignIn>(cancel));
    GoogleLogin first;
    auto pending = first.RequestLogin();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Canceled"));

    engine::LocalGoogleSignIn::Options fault;
    fault.errorStatus = "NetworkError";
    engine::PlatformServices::SetGoogle(std::make_unique<engine::LocalGoogleSignIn>(fault));
    GoogleLogin second;
    auto alsoPending = second.RequestLogin();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Got Error: NetworkError Local sign-in failed"));
    engine::Engine::Tick();
    EXPECT_FALSE(pending.IsCompleted());
    EXPECT_FALSE(alsoPending.IsCompleted());
    EXPECT_TRUE(host_.Requests().empty());
}

TEST_F(GoogleExchange, LogOutDeletesBothTokensAndTheNextSignInIsInteractive) {
    UseSignIn("auth-1");
    TPlayerPrefs::SetString(PlayerPrefsKey::GoogleToken, "valid-token");
    TPlayerPrefs::SetString(PlayerPrefsKey::GoogleRefreshToken, "refresh-1");
    GoogleLogin().LogOut();
    EXPECT_FALSE(TPlayerPrefs::HasKey(PlayerPrefsKey::GoogleToken));
    EXPECT_FALSE(TPlayerPrefs::HasKey(PlayerPrefsKey::GoogleRefreshToken));
    EXPECT_EQ(SignInToken(), "code-token");
    EXPECT_EQ(google_->SignInCount(), 1);
}

TEST_F(GoogleExchange, NoTokenCodeOrSecretReachesTheLog) {
    UseSignIn("auth-1");
    TPlayerPrefs::SetString(PlayerPrefsKey::GoogleToken, "expired-token");
    TPlayerPrefs::SetString(PlayerPrefsKey::GoogleRefreshToken, "refresh-1");
    engine::LogCapture log;
    EXPECT_EQ(SignInToken(), "fresh-token");
    for (const char* secret : {"expired-token", "refresh-1", "fresh-token", "test-secret-0123456789ab"}) {
        EXPECT_FALSE(log.Contains(secret)) << secret;
    }
}
