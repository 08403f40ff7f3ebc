/*
 * Answers sign-ins from fixed options and runs the callback before SignIn returns; the silent form
 * takes the same path.
 */
#include "engine/platform/GoogleSignIn.hpp"

namespace engine {

void LocalGoogleSignIn::Configure(const GoogleSignInConfiguration& configuration) {
    configuration_ = configuration;
    configured_ = true;
}

void LocalGoogleSignIn::SignIn(std::function<void(const GoogleSignInResult&)> done) {
    ++signInCount_;
    GoogleSignInResult result;
    // Cancel wins over an error status, which wins over an authorization code. With neither status
    // nor code the sign-in faults as "DeveloperError".
    if (options_.cancel) {
        result.outcome = SignInOutcome::Canceled;
    } else if (!options_.errorStatus.empty() || options_.authCode.empty()) {
        result.outcome = SignInOutcome::Faulted;
        std::string status = options_.errorStatus.empty() ? "DeveloperError" : options_.errorStatus;
        result.errors.push_back({status, "Local sign-in failed"});
    } else {
        result.outcome = SignInOutcome::Completed;
        result.authCode = options_.authCode;
        signedIn_ = true;
    }
    if (done) done(result);
}

}  // namespace engine
