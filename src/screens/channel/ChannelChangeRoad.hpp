#pragma once
// Moving the player to another channel: disconnect, connect to the channel's host, sign in
// again with the stored provider, log in, reload the session data, enter the world and close
// every screen, each step awaited before the next.
//
//   ChannelChangeRoad::Begin(channel);   // from a row's button; a second tap meanwhile is ignored
//
// The road runs on its own task with its own copy of the channel, so closing the screens (the
// row that started it among them) does not end it. Once the old connection is gone, any
// failure (no provider, a failed connect, a sign-in other than the known-player answer, a
// time-out) ends in the lost-connection notice, whose confirmation loads the login scene.

#include <memory>

#include "engine/Task.hpp"
#include "network/http/Channel.hpp"
#include "screens/channel/ChannelChangeSteps.hpp"

namespace Zelk::Screens {

class ChannelChangeRoad {
public:
    // The sign-in answer of a known player.
    static constexpr int32_t kKnownPlayer = 102;
    static constexpr const char* kFailText = "채널 변경 실패";

    // Starts the road unless one is running; false when it was ignored.
    static bool Begin(Zelk::Common::Data::Channel channel,
                      std::shared_ptr<ChannelChangeSteps> steps = ChannelChangeSteps::Live());
    static bool Running() { return running_; }
    // The road itself; true when the world was entered again.
    static engine::Task<bool> Run(Zelk::Common::Data::Channel channel, std::shared_ptr<ChannelChangeSteps> steps);
    static void ResetForTests() { running_ = false; }

private:
    static inline bool running_ = false;
};

}  // namespace Zelk::Screens
