/*
 * Answers from the configured options and runs the callback before the call returns.
 */
#include "engine/platform/AppleSignIn.hpp"

namespace engine {

void LocalAppleSignIn::LoginWithAppleId(std::function<void(const AppleSignInArgs&)> done) {
    AppleSignInArgs args;
    // Cancel is tested first, so it wins over a configured account. A success needs both the user
    // id and the identity token; an empty authorization code still passes.
    if (options_.cancel) {
        args.error = "The user canceled the authorization attempt";
    } else if (options_.userId.empty() || options_.identityToken.empty()) {
        args.error = "No Apple account configured";
    } else {
        args.userId = options_.userId;
        args.identityToken = options_.identityToken;
        args.authorizationCode = options_.authorizationCode;
        args.displayName = "Local Player";
    }
    if (done) done(args);
}

void LocalAppleSignIn::GetCredentialState(const std::string& userId, std::function<void(AppleCredentialState)> done) {
    // The empty check keeps an empty query from matching an unconfigured account, "" against "",
    // as Authorized.
    AppleCredentialState state = !userId.empty() && userId == options_.userId ? AppleCredentialState::Authorized
                                                                              : AppleCredentialState::NotFound;
    if (done) done(state);
}

}  // namespace engine
