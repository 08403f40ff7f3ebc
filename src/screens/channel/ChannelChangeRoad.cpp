/*
 * Runs the channel change as one coroutine over a set of replaceable steps. Any step that throws a
 * standard exception, or gives an unusable answer, skips the rest and leads to the same closing
 * notice. One static flag covers the whole run, the notice included.
 */
#include "screens/channel/ChannelChangeRoad.hpp"

#include <exception>

#include <spdlog/spdlog.h>

namespace Zelk::Screens {

bool ChannelChangeRoad::Begin(Zelk::Common::Data::Channel channel, std::shared_ptr<ChannelChangeSteps> steps) {
    // Only Begin tests the flag; calling Run directly does not stop a second run.
    if (running_ || !steps) return false;
    engine::FireAndForget(Run(std::move(channel), std::move(steps)), "the channel change");
    return true;
}

engine::Task<bool> ChannelChangeRoad::Run(Zelk::Common::Data::Channel channel, std::shared_ptr<ChannelChangeSteps> steps) {
    // Lives in the coroutine's frame, so the flag is cleared on every way out, even when the
    // notice itself throws.
    struct Guard {
        Guard() { running_ = true; }
        ~Guard() { running_ = false; }
    } guard;
    bool failed = false;
    try {
        auto disconnecting = steps->Disconnect();
        co_await disconnecting;
        auto connecting = steps->Connect(channel.channel_id, channel.host);
        const bool connected = co_await connecting;
        if (!connected) throw std::runtime_error("the channel's host could not be reached");
        auto signingIn = steps->SignIn();
        auto answer = co_await signingIn;
        if (!answer || answer->responseCode != kKnownPlayer) {
            steps->Toast(kFailText);
            throw std::runtime_error("the channel's server did not sign the player in");
        }
        auto loggingIn = steps->Login();
        auto login = co_await loggingIn;
        if (!login) throw std::runtime_error("the login answer carried no player record");
        steps->SetSession(std::move(login));
        auto loading = steps->LoadSessionData();
        co_await loading;
        steps->EnterWorld();
        auto closing = steps->CloseAll();
        co_await closing;
    } catch (const std::exception& error) {
        spdlog::error("the channel change to {} failed: {}", channel.channel_id, error.what());
        failed = true;
    }
    // C++ does not allow co_await inside a catch handler, so the handler only sets the flag and
    // the notice is awaited here.
    if (failed) {
        auto notice = steps->ShowLostConnection();
        co_await notice;
        co_return false;
    }
    co_return true;
}

}  // namespace Zelk::Screens
