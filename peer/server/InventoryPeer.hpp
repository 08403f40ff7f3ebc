#pragma once
// zelk-peer's inventory: what each player holds and wears (consumables, every equipment part,
// weapons on pages 0 and 2, a quest and an other item, six unspent stat points) and the item
// requests against it: equip and unequip, discard, field use, the weapon-page change and the
// stat raise, each answered with the pushes a game server sends.
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "network/records/zelk/ZelkLoginData.hpp"
#include "peer/LoopbackPeer.hpp"

namespace Zelk::Peer {

class InventoryPeer {
public:
    // The id of the player's biscuits (consumable slot 0).
    static int64_t BiscuitIdOf(int32_t playerId) { return static_cast<int64_t>(playerId) * 100 + 8; }
    // The player's items, equipment and stats in a fresh login record.
    static void Seed(Zelk::Network::Data::ZelkLoginData& login, int32_t playerId);

    // The answers to one item request of `connection`, whose local player has `gameIndex`;
    // nothing when `frame` is no item request.
    std::optional<std::vector<uint8_t>> Answer(const std::string& connection, int32_t playerId, int32_t gameIndex,
                                               const RequestFrame& frame);

private:
    std::vector<uint8_t> Equip(Zelk::Network::Data::ZelkLoginData& login, int32_t gameIndex, const RequestFrame& frame);
    std::vector<uint8_t> Remove(Zelk::Network::Data::ZelkLoginData& login, const RequestFrame& frame);
    std::vector<uint8_t> Use(Zelk::Network::Data::ZelkLoginData& login, int32_t gameIndex, const RequestFrame& frame);
    std::vector<uint8_t> ChangeWeapon(Zelk::Network::Data::ZelkLoginData& login, int32_t gameIndex);
    std::vector<uint8_t> RaiseStat(Zelk::Network::Data::ZelkLoginData& login, const RequestFrame& frame);

    std::mutex mutex_;
    std::map<std::string, Zelk::Network::Data::ZelkLoginData> players_;
};

}  // namespace Zelk::Peer
