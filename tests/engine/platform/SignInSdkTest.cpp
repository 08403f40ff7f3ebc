/*
 * Runs the local Facebook, Google and Apple sign-in classes with options that pick the outcome,
 * then checks the result handed to the callback and the state kept by the object. Facebook is
 * initialised before login, and Google is configured before sign-in. Results are read as soon as
 * the call returns, so the callbacks have to run inside it.
 */
#include "engine/platform/AppleSignIn.hpp"
#include "engine/platform/FacebookSdk.hpp"
#include "engine/platform/GoogleSignIn.hpp"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(FacebookSdk, LoginGivesTheConfiguredTokenOrACancel) {
    struct Case {
        LocalFacebookSdk::Options options;
        bool cancelled;
        bool loggedIn;
    };
    // The second option cancels the login. With an empty token and no cancel, the login ends
    // neither cancelled nor logged in.
    for (const auto& c : std::vector<Case>{{{"fb-token", false, false}, false, true},
                                           {{"fb-token", true, false}, true, false},
                                           {{"", false, false}, false, false}}) {
        LocalFacebookSdk sdk(c.options);
        bool initDone = false;
        sdk.Init([&] { initDone = true; }, nullptr);
        EXPECT_TRUE(initDone);
        EXPECT_TRUE(sdk.IsInitialized());
        EXPECT_FALSE(sdk.IsLoggedIn());
        FacebookLoginResult result;
        sdk.LogInWithReadPermissions({}, [&](const FacebookLoginResult& r) { result = r; });
        EXPECT_EQ(result.cancelled, c.cancelled);
        EXPECT_EQ(sdk.IsLoggedIn(), c.loggedIn);
        // In the cancelled row the options still hold "fb-token", yet no access token may show up
        // after the cancel.
        EXPECT_EQ(sdk.CurrentAccessToken(), c.loggedIn ? "fb-token" : "");
        sdk.LogOut();
        EXPECT_FALSE(sdk.IsLoggedIn());
    }
}

TEST(FacebookSdk, FailedInitStillCallsBackAndHideReachesTheGame) {
    // The third option makes Init fail. The done callback still runs, so a caller has to ask
    // IsInitialized to learn the outcome.
    LocalFacebookSdk sdk({"t", false, true});
    bool initDone = false;
    bool shown = true;
    sdk.Init([&] { initDone = true; }, [&](bool s) { shown = s; });
    EXPECT_TRUE(initDone);
    EXPECT_FALSE(sdk.IsInitialized());
    sdk.RaiseHideForTests(false);
    EXPECT_FALSE(shown);
}

TEST(GoogleSignIn, OutcomesFollowTheOptions) {
    struct Case {
        LocalGoogleSignIn::Options options;
        SignInOutcome outcome;
        std::string code;
        std::string status;
    };
    // An empty auth code with no error name counts as a fault of its own and is reported as
    // DeveloperError. The cancel flag gives Canceled and leaves the code empty although one is
    // configured.
    for (const auto& c : std::vector<Case>{{{"auth-code", false, ""}, SignInOutcome::Completed, "auth-code", ""},
                                           {{"auth-code", true, ""}, SignInOutcome::Canceled, "", ""},
                                           {{"auth-code", false, "NetworkError"}, SignInOutcome::Faulted, "", "NetworkError"},
                                           {{"", false, ""}, SignInOutcome::Faulted, "", "DeveloperError"}}) {
        LocalGoogleSignIn google(c.options);
        EXPECT_FALSE(google.HasConfiguration());
        google.Configure({true, true, true, true, true, "client-id"});
        EXPECT_TRUE(google.HasConfiguration());
        EXPECT_EQ(google.Configuration().webClientId, "client-id");
        GoogleSignInResult result;
        google.SignIn([&](const GoogleSignInResult& r) { result = r; });
        EXPECT_EQ(result.outcome, c.outcome);
        EXPECT_EQ(result.authCode, c.code);
        // The ASSERT stops the test before errors[0] is read from an empty list.
        if (!c.status.empty()) {
            ASSERT_EQ(result.errors.size(), 1u);
            EXPECT_EQ(result.errors[0].statusName, c.status);
        }
    }
}

TEST(AppleSignIn, SignInAndCredentialState) {
    LocalAppleSignIn apple({"apple-user", "identity-token", "auth", false});
    AppleSignInArgs args;
    apple.LoginWithAppleId([&](const AppleSignInArgs& a) { args = a; });
    EXPECT_TRUE(args.error.empty());
    EXPECT_EQ(args.userId, "apple-user");
    EXPECT_EQ(args.identityToken, "identity-token");
    // Starts at a state neither query expects, so the first check fails if the callback does not
    // run.
    AppleCredentialState state = AppleCredentialState::Revoked;
    apple.GetCredentialState("apple-user", [&](AppleCredentialState s) { state = s; });
    EXPECT_EQ(state, AppleCredentialState::Authorized);
    apple.GetCredentialState("someone-else", [&](AppleCredentialState s) { state = s; });
    EXPECT_EQ(state, AppleCredentialState::NotFound);

    LocalAppleSignIn cancelled({"apple-user", "identity-token", "", true});
    // `args` still holds the first login's user and token. The callback assigns the whole struct,
    // so the empty fields below show that a cancelled login hands over no identity even though one
    // is configured.
    cancelled.LoginWithAppleId([&](const AppleSignInArgs& a) { args = a; });
    EXPECT_FALSE(args.error.empty());
    EXPECT_TRUE(args.userId.empty());
    EXPECT_TRUE(args.identityToken.empty());
}

}  // namespace
}  // namespace engine
