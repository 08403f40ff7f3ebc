#pragma once
// The peer's world: two neighbouring maps (a forest field and its town), each with a portal
// to the other; the signed-in player and a remote player in the room, both wearing equipment
// of the sample tables; server-driven movement from the stick's move and stop requests; a
// walk into a portal's area sends the room of the other map; the remote player changes its
// equipment every 15 seconds. With the field's life, the player's weapon uses hit the field's
// monsters and spend its gun's ammunition (12 rounds, reloaded 2 s after the last), the NPC
// offers a quest, and the remote player chats and invites the player to his party
// (`RoomSocial`); the player's chat lines come back to the room. Thread-safe.

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "network/records/zelk/ZelkRoomDetailData.hpp"
#include "network/codec/OrderedMap.hpp"
#include "network/records/zelk/ZelkItemData.hpp"
#include "peer/server/FieldPopulation.hpp"
#include "peer/server/RoomSocial.hpp"

namespace Zelk::Peer {

class WorldPeer {
public:
    using Clock = std::chrono::steady_clock;

    static constexpr int32_t kFieldMap = 1;
    static constexpr int32_t kTownMap = 2;
    static constexpr int32_t kMyIndex = 1;
    static constexpr int32_t kRemoteIndex = 2;
    static constexpr int32_t kGunRounds = 12;
    static constexpr double kReloadSeconds = 2;
    static constexpr double kWeaponReach = 85000;  // server units; the session's attack range is 8

    // `fieldLife`: the field also holds a third player, wandering monsters, an NPC and an item.
    explicit WorldPeer(bool fieldLife = true) : fieldLife_(fieldLife) {}

    // The room-enter answer (10001) for the player's map; the first entry is the field. Each
    // channel's room holds its own sample player.
    std::vector<uint8_t> Enter(const std::string& connection, int32_t playerId, const std::string& nickname,
                               int channel = 1);
    // The move push (100025) for a move request's sector and step.
    std::vector<uint8_t> Move(const std::string& connection, int32_t sector, int32_t step);
    // The move push for a move-to request: toward the point, stopping there (server units).
    std::vector<uint8_t> MoveTo(const std::string& connection, int32_t x, int32_t y, int32_t step);
    // The stop push (100026).
    std::vector<uint8_t> Stop(const std::string& connection);
    // What is due now: a stop when the player reached its move-to point or the map's edge, a
    // room change when the player stands in a portal, the remote player's equipment change
    // every 15 s, and what the field's other members did.
    std::vector<uint8_t> Due(const std::string& connection, Clock::time_point now);

    // Where the world's events (a monster the player killed) are told; none by default.
    void SetEventLog(std::function<void(const std::string&)> log) { eventLog_ = std::move(log); }

    // The aim request's step (33 steps a turn, as the client counts them).
    void Aim(const std::string& connection, int32_t step);
    // A weapon use: the action and what it hit (the field's life), the skill-use push, the
    // gun's ammunition, then the skill-available push that lets the client fire again.
    std::vector<uint8_t> WeaponUse(const std::string& connection);
    // The player's chat line, back to the room.
    std::vector<uint8_t> Chat(const std::string& connection, const std::string& text);
    // The party invitation's answers and the party's record (`RoomSocial`).
    std::vector<uint8_t> AcceptParty(const std::string& connection, int32_t partyId);
    std::vector<uint8_t> RejectParty(const std::string& connection, int32_t partyId);
    std::vector<uint8_t> PartyInfo(const std::string& connection, int32_t partyId);
    // Leaving Biscuit's party: its success answer, or nothing when the player is not in it.
    std::vector<uint8_t> LeaveParty(const std::string& connection, int32_t partyId);

    // The direction of aim step `step`, in radians from +x toward +z.
    static double AimRadians(int32_t step);
    // The local player's equipment (the gun page, legs, the steel body), as the room and the
    // session show it.
    static Zelk::Network::OrderedMap<int32_t, Zelk::Network::Data::ZelkItemData> PlayerEquipment(int32_t playerId);

    // The item-type table with the equipment rows (another JSON array) appended.
    static std::string WithEquipment(const std::string& itemTypes, const std::string& equipment);
    // The room record of a map for a player (tests read it).
    static Zelk::Network::Data::ZelkRoomDetailData Room(int32_t mapId, int32_t playerId, const std::string& nickname,
                                                        int32_t x, int32_t y, int channel = 1);
    // The equipment of outfit 0 or 1 for a player.
    static Zelk::Network::OrderedMap<int32_t, Zelk::Network::Data::ZelkItemData> Equipment(int outfit, int32_t userId);
    // The map's portal leading to the other map, in server units: start x, start y, end x, end y.
    static std::vector<int32_t> PortalArea(int32_t mapId);

private:
    struct Walker {
        int32_t mapId = kFieldMap;
        int channel = 1;
        int32_t playerId = 0;
        std::string nickname;
        double x = 0, y = 0;    // server units at `since`
        double vx = 0, vy = 0;  // server units a second
        Clock::time_point since;
        Clock::time_point lastEquipment;
        int outfit = 0;
        bool entered = false;
        bool heading = false;  // toward (tx, ty), stopping there
        double tx = 0, ty = 0;
        bool arrived = false;
        std::shared_ptr<FieldPopulation> life;  // the field's other members
        Clock::time_point lifeSince;
        std::shared_ptr<RoomSocial> social;
        std::optional<double> aim;
        int32_t rounds = kGunRounds;
        std::optional<Clock::time_point> reloadAt;
        Clock::time_point socialSince;
    };
    std::vector<uint8_t> MovePush(const Walker& w) const;
    std::vector<uint8_t> StopPush(const Walker& w) const;
    void Advance(Walker& w, Clock::time_point now) const;
    std::vector<uint8_t> EnterFrame(Walker& w);
    std::vector<uint8_t> AmmoPush(const Walker& w) const;

    bool fieldLife_ = true;
    std::function<void(const std::string&)> eventLog_;
    std::mutex mutex_;
    std::map<std::string, Walker> walkers_;
};

}  // namespace Zelk::Peer
