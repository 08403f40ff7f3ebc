// The Apple provider's client-secret token and its token exchange against a loopback host.

#include <gtest/gtest.h>
#include <openssl/bn.h>
#include <openssl/ec.h>
#include <openssl/evp.h>
#include <openssl/pem.h>


#include "foundation/util/Base64.hpp"
#include "foundation/util/TPlayerPrefs.hpp"
#include "login/LoginTestSupport.hpp"
#include "login/providers/AppleLogin.hpp"
#include "support/LoopbackWebServer.hpp"

using Zelk::Common::Data::Enums::PlayerPrefsKey;
using Zelk::Common::Util::TPlayerPrefs;

namespace {

// A P-256 key made for these tests with openssl genpkey; it signs nothing else.
constexpr const char* kTestKey =
    "MIGHAgEAMBMGByqGSM49AgEGCCqGSM49AwEHBG0wawIBAQQgZXzyfWQ9nTII7xtdH+0YaLQV55NsAWRQeYNlzEjTj3ahRANCAAQgp1Sp"
    "qqBoBpvDWizOMg0KpkcISZq06200c6Qvj96Q+P6eCy5BkWd3AQ8XCGPL2Cl3ZPyDnQh8Uj1zmRZeP7Hq";
constexpr const char* kTestPublicKey =
    "-----BEGIN PUBLIC KEY-----\n"
    "MFkwEwYHKoZIzj0CAQYIKoZIzj0DAQcDQgAEIKdUqaqgaAabw1oszjINCqZHCEma\n"
    "tOttNHOkL4/ekPj+ngsuQZFndwEPFwhjy9gpd2T8g50IfFI9c5kWXj+x6g==\n"
    "-----END PUBLIC KEY-----\n";

std::string FromBase64Url(std::string text) {
    for (char& c : text) {
        if (c == '-') c = '+';
        if (c == '_') c = '/';
    }
    while (text.size() % 4 != 0) text.push_back('=');
    const auto bytes = Zelk::Common::Util::Base64Decode(text);
    return bytes ? std::string(bytes->begin(), bytes->end()) : std::string("(not base64)");
}

// Verifies an ES256 signature (raw r || s) with OpenSSL and the test key's public half.
bool VerifyEs256(const std::string& input, const std::string& raw) {
    if (raw.size() != 64) return false;
    BIO* bio = BIO_new_mem_buf(kTestPublicKey, -1);
    EVP_PKEY* key = PEM_read_bio_PUBKEY(bio, nullptr, nullptr, nullptr);
    BIO_free(bio);
    ECDSA_SIG* signature = ECDSA_SIG_new();
    ECDSA_SIG_set0(signature, BN_bin2bn(reinterpret_cast<const unsigned char*>(raw.data()), 32, nullptr),
                   BN_bin2bn(reinterpret_cast<const unsigned char*>(raw.data()) + 32, 32, nullptr));
    unsigned char* der = nullptr;
    const int derLength = i2d_ECDSA_SIG(signature, &der);
    EVP_MD_CTX* context = EVP_MD_CTX_new();
    const bool ok = EVP_DigestVerifyInit(context, nullptr, EVP_sha256(), nullptr, key) == 1 &&
                    EVP_DigestVerify(context, der, static_cast<std::size_t>(derLength),
                                     reinterpret_cast<const unsigned char*>(input.data()), input.size()) == 1;
    EVP_MD_CTX_free(context);
    OPENSSL_free(der);
    ECDSA_SIG_free(signature);
    EVP_PKEY_free(key);
    return ok;
}

class AppleProvider : public logintest::LoginFixture {
protected:
    void SetUp() override {
        LoginFixture::SetUp();
        web_.Routes().Post(AppleLogin::kTokenPath, [this](const httplib::Request& req, httplib::Response& res) {
            form_ = std::multimap<std::string, std::string>(req.params.begin(), req.params.end());
            if (req.get_param_value("code") == "apple-code" || req.get_param_value("refresh_token") == "apple-refresh") {
                res.set_content(R"({"access_token":"apple-access","expires_in":"3600","id_token":"x","refresh_token":"apple-refresh-2","token_type":"Bearer"})",
                                "application/json");
            } else {
                res.status = 400;
            }
        });
        web_.Start();
        Settings(kTestKey);
    }
    void Settings(const std::string& key) {
        auto settings = logintest::TestBuildSettings();
        settings["appleAuthKeyP8"] = key;
        settings["appleKeyId"] = "KEY123";
        settings["appleTeamId"] = "TEAM456";
        settings["appleIssuerUrl"] = "https://appleid.example";
        settings["appleServiceId"] = "com.example.zelk.signin";
        settings["appleTokenHost"] = web_.Url();
        engine::BuildSettings::LoadJson(settings);
    }

    testsupport::LoopbackWebServer web_;
    std::multimap<std::string, std::string> form_;
};

}  // namespace

TEST_F(AppleProvider, TheClientSecretIsAnEs256TokenWithTheBuildsClaims) {
    engine::LocalAppleSignIn platform({});
    AppleLogin apple(&platform);
    const std::string token = apple.GenerateClientSecret();
    const auto first = token.find('.');
    const auto second = token.find('.', first + 1);
    ASSERT_NE(second, std::string::npos);
    const auto header = nlohmann::json::parse(FromBase64Url(token.substr(0, first)));
    const auto claims = nlohmann::json::parse(FromBase64Url(token.substr(first + 1, second - first - 1)));
    EXPECT_EQ(header.at("alg"), "ES256");
    EXPECT_EQ(header.at("kid"), "KEY123");
    EXPECT_EQ(claims.at("iss"), "TEAM456");
    EXPECT_EQ(claims.at("aud"), "https://appleid.example");
    EXPECT_EQ(claims.at("sub"), "com.example.zelk.signin");
    EXPECT_EQ(claims.at("exp").get<int64_t>() - claims.at("iat").get<int64_t>(), 3600);
    EXPECT_TRUE(VerifyEs256(token.substr(0, second), FromBase64Url(token.substr(second + 1))));
}

TEST_F(AppleProvider, AKeyBlockWithMarkerLinesSignsLikeItsBody) {
    const std::string block = std::string("-----BEGIN PRIVATE KEY-----\n") + std::string(kTestKey).substr(0, 64) + "\n" +
                              std::string(kTestKey).substr(64) + "\n-----END PRIVATE KEY-----";
    Settings(block);
    engine::LocalAppleSignIn platform({});
    AppleLogin apple(&platform);
    EXPECT_EQ(apple.GetPrivateKey(), kTestKey);
    const std::string token = apple.GenerateClientSecret();
    const auto last = token.rfind('.');
    EXPECT_TRUE(VerifyEs256(token.substr(0, last), FromBase64Url(token.substr(last + 1))));
    Settings("not a key");
    AppleLogin broken(&platform);
    EXPECT_THROW(broken.GenerateClientSecret(), std::runtime_error);
}

TEST_F(AppleProvider, TheExchangeStoresBothTokensAndTheRefreshOnlyTheAccessToken) {
    engine::LocalAppleSignIn platform({});
    AppleLogin apple(&platform);
    auto exchange = apple.GetAppleAuthData("apple-code");
    ASSERT_TRUE(Tick([&] { return exchange.IsCompleted(); }));
    EXPECT_EQ(form_.find("grant_type")->second, "authorization_code");
    EXPECT_EQ(form_.find("client_id")->second, "com.example.zelk.signin");
    EXPECT_NE(form_.find("client_secret")->second.find('.'), std::string::npos);
    EXPECT_EQ(TPlayerPrefs::GetString(PlayerPrefsKey::AppleToken, ""), "apple-access");
    EXPECT_EQ(TPlayerPrefs::GetString(PlayerPrefsKey::AppleRefreshToken, ""), "apple-refresh-2");

    TPlayerPrefs::DeleteKey(PlayerPrefsKey::AppleToken);
    TPlayerPrefs::SetString(PlayerPrefsKey::AppleRefreshToken, "kept");
    AppleLogin refreshing(&platform);
    auto refresh = refreshing.RefreshAppleToken("apple-refresh");
    ASSERT_TRUE(Tick([&] { return refresh.IsCompleted(); }));
    EXPECT_EQ(form_.find("grant_type")->second, "refresh_token");
    EXPECT_EQ(TPlayerPrefs::GetString(PlayerPrefsKey::AppleToken, ""), "apple-access");
    EXPECT_EQ(TPlayerPrefs::GetString(PlayerPrefsKey::AppleRefreshToken, ""), "kept");

    apple.LogOut();
    EXPECT_FALSE(TPlayerPrefs::HasKey(PlayerPrefsKey::AppleToken));
    EXPECT_FALSE(TPlayerPrefs::HasKey(PlayerPrefsKey::AppleRefreshToken));
}
