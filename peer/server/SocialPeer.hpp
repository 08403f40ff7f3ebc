#pragma once
// The social side of the peer's game server: the search by nickname (the sample players, the
// signed-in players), friend requests, and the party of each signed-in player with the
// sample players it invites (Bob joins a second later, Carol is offline, Dave is in another
// party). Thread-safe.

#include <chrono>
#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "network/records/rpg/PartyData.hpp"
#include "peer/LoopbackPeer.hpp"
#include "peer/server/PlayerBook.hpp"

namespace Zelk::Peer {

class SocialPeer {
public:
    // What one request is answered with: frames now, and frames due after a delay.
    struct Later {
        std::chrono::milliseconds delay;
        std::vector<uint8_t> frames;
    };
    struct Reply {
        bool handled = false;
        std::vector<uint8_t> now;
        std::vector<Later> later;
    };

    explicit SocialPeer(const PlayerBook& players) : players_(players) {}

    // The answer to a search (31), friend request (27) or party request; not handled for any
    // other code. `me` is the signed-in player of the connection (id 0 before a sign-in).
    Reply Answer(const RequestFrame& frame, const PlayerRecord& me);

    // The party a player is in (tests read it); partyId 0 for none.
    Rpg::Network::Data::PartyData PartyOf(int32_t playerId) const;

private:
    struct Party {
        int32_t id = 0;
        int32_t owner = 0;
        std::vector<Rpg::Network::Data::PartyMemberData> members;
    };
    Reply PartyRequest(int32_t code, const std::vector<int32_t>& args, const PlayerRecord& me);
    Reply Invite(Party* party, int32_t userId, const PlayerRecord& me);
    Party* Find(int32_t playerId);
    void Leave(int32_t playerId);

    const PlayerBook& players_;
    mutable std::mutex mutex_;
    std::vector<Party> parties_;
    int32_t nextPartyId_ = 501;
};

}  // namespace Zelk::Peer
