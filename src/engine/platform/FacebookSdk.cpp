/*
 * Plays the SDK from fixed options and runs completion callbacks before returning.
 */
#include "engine/platform/FacebookSdk.hpp"

namespace engine {

void LocalFacebookSdk::Init(std::function<void()> onInitComplete, std::function<void(bool)> onHide) {
    onHide_ = std::move(onHide);
    // Once true, the flag stays true. With failInit it stays false, yet the completion callback
    // still runs, so callers must ask IsInitialized().
    if (!initialized_) initialized_ = !options_.failInit;
    if (onInitComplete) onInitComplete();
}

void LocalFacebookSdk::LogInWithReadPermissions(const std::vector<std::string>& /*permissions*/,
                                                std::function<void(const FacebookLoginResult&)> done) {
    FacebookLoginResult result;
    if (options_.cancel) {
        result.cancelled = true;
    } else if (options_.accessToken.empty()) {
        result.error = "No account configured";
    } else {
        // A success leaves the result at its defaults; the token is read through
        // CurrentAccessToken().
        loggedIn_ = true;
    }
    if (done) done(result);
}

void LocalFacebookSdk::RaiseHideForTests(bool isGameShown) const {
    if (onHide_) onHide_(isGameShown);
}

}  // namespace engine
