#pragma once
// A player's online badge, or the last-seen text ("5 minutes ago") while offline. The friend
// rows and the profile popup show it.

#include <cstdint>
#include <functional>

#include "engine/Component.hpp"
#include "engine/Handle.hpp"
#include "engine/localization/LocalizedText.hpp"
#include "network/records/common/FriendData.hpp"
#include "network/records/common/SimpleUserData.hpp"

namespace Zelk::Screens::Friend {

class UserConnectionUI : public engine::Component {
public:
    engine::Handle<engine::GameObject> onlineRoot;
    engine::Handle<engine::GameObject> offlineRoot;
    engine::Handle<engine::LocalizedText> offlineText;

    void Initialize(const Quorlo::Network::Data::FriendData& data) { Show(data.isLogin, data.lastLoginTime); }
    void Initialize(const Quorlo::Network::Data::SimpleUserData& data) { Show(data.isLogin, data.lastLoginTime); }
    void SetOfflineText(int64_t lastLoginTime);

    // The last-seen term and its whole count for `elapsedMillis` since the last sign-in.
    struct Since {
        const char* term;
        int64_t count;
    };
    static Since LastSeen(int64_t elapsedMillis);

    // The device's wall-clock date and time read as if it were UTC, in milliseconds since
    // 1970-01-01 00:00: the last-seen text compares the server's Unix time with it, without a
    // time-zone conversion. Tests replace it.
    static std::function<int64_t()>& LocalClock();

private:
    void Show(bool online, int64_t lastLoginTime);
};

}  // namespace Zelk::Screens::Friend
