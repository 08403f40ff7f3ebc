#pragma once
// The peer's own players besides those who sign in: who stands in each channel's room, whom a
// search by nickname finds, and how each answers a party invitation or a friend request.

#include <cstdint>
#include <string>
#include <vector>

namespace Zelk::Peer {

struct SamplePlayer {
    enum class Invitation { Joins, Offline, InAnotherParty };

    int32_t id = 0;
    std::string nickname;
    std::string introduce;
    bool online = true;
    int32_t level = 1;
    int outfit = 0;
    int channel = 0;  // the channel whose room it stands in (1 to 4); 0: in no room
    Invitation invitation = Invitation::Joins;
    bool acceptsFriends = true;
};

inline const std::vector<SamplePlayer>& SamplePlayers() {
    using I = SamplePlayer::Invitation;
    static const std::vector<SamplePlayer> players = {
        {9000, "Biscuit", "Fetch champion of the forest.", true, 3, 1, 1, I::Joins, true},
        {9001, "Bob", "Woof! I <b>love</b> bones.", true, 7, 1, 2, I::Joins, true},
        {9002, "Carol", "Back after my nap.", false, 5, 0, 0, I::Offline, true},
        {9003, "Dave", "Busy with my own party.", true, 9, 1, 0, I::InAnotherParty, false},
        {9004, "Pip", "Small dog, big mech.", true, 2, 0, 3, I::Joins, true},
        {9005, "Rusty", "Collects every metal.", true, 4, 1, 4, I::Joins, true},
    };
    return players;
}

inline const SamplePlayer* SampleById(int32_t id) {
    for (const auto& p : SamplePlayers()) {
        if (p.id == id) return &p;
    }
    return nullptr;
}

inline const SamplePlayer* SampleByName(const std::string& nickname) {
    for (const auto& p : SamplePlayers()) {
        if (p.nickname == nickname) return &p;
    }
    return nullptr;
}

// The sample player in channel `channel`'s room (channel 1 when no other stands there).
inline const SamplePlayer& SampleInRoom(int channel) {
    for (const auto& p : SamplePlayers()) {
        if (p.channel == channel) return p;
    }
    return SamplePlayers().front();
}

}  // namespace Zelk::Peer
