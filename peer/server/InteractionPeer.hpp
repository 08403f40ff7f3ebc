#pragma once
// The peer's NPC interactions and its world-map grid: "Guide" answers the search-target
// request with two dialog records of one new session in one write, "Smith" in turn with the
// equipment level-up, reforge and junk-shop openers and the warp list. The world map is a
// 3 x 3 grid from (1, 1) with the field at its centre and the town east of it; the first
// world entry of a connection reports the field as discovered. Thread-safe.

#include <cstdint>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "network/records/rpg/ObjectRoomMemberData.hpp"
#include "network/records/zelk/WorldmapData.hpp"

namespace Zelk::Peer {

class InteractionPeer {
public:
    static constexpr int32_t kGuideIndex = 31;
    static constexpr int32_t kSmithIndex = 32;

    // The two NPCs of the field: Guide 2 units right of the spawn, Smith 3.5 units below it.
    static std::vector<Rpg::Network::Data::ObjectRoomMemberData> Npcs();
    // The world-map nodes.
    static std::vector<Zelk::Network::Data::WorldmapData> WorldMap();

    // The answer to a search-target request body [byte, Int32 game index]; empty for anyone else.
    std::vector<uint8_t> SearchTarget(const std::vector<uint8_t>& body);
    // The discovered-map push (300906) of the field at a connection's first world entry; empty after.
    std::vector<uint8_t> FirstEntry(const std::string& connection);

private:
    std::mutex mutex_;
    int64_t nextSession_ = 1000;
    int smithTurn_ = 0;
    std::set<std::string> entered_;
};

}  // namespace Zelk::Peer
