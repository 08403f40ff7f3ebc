/*
 * Describes an item lying in a room: the fields it adds to RoomMemberData, the table that names
 * them for the codec, and two helpers that derive a position and a meta-data record from them.
 */
#pragma once
// Answer record: R 100028 ENTER_ITEM.

#include <cstdint>
#include <memory>
#include <tuple>

#include "engine/Math.hpp"
#include "network/codec/Fields.hpp"
#include "network/records/common/RoomMemberData.hpp"

namespace Zelk::Network::MetaData {
// A forward declaration is enough here, because a shared_ptr return type may name an incomplete
// type; code that reads the record needs the full definition.
struct ItemType;
}

namespace Rpg::Network::Data {

using Zelk::Network::Field;

struct ItemRoomMemberData : Quorlo::Network::Data::RoomMemberData {
    int32_t monsterGameIndex = 0;
    int32_t itemTypeId = 0;
    int32_t amount = 0;
    // Position() hands x and z over unscaled, so 25000 stays 25000.0, while
    // ObjectRoomMemberData::Position() would give 2.5 for it.
    int32_t x = 0;
    int32_t z = 0;
    int32_t grade = 0;

    using Base = Quorlo::Network::Data::RoomMemberData;
    static constexpr std::string_view TypeName = "Rpg.Network.Data.ItemRoomMemberData";
    static constexpr auto Fields() {
        return std::make_tuple(Field("monsterGameIndex", &ItemRoomMemberData::monsterGameIndex),
                               Field("itemTypeId", &ItemRoomMemberData::itemTypeId),
                               Field("amount", &ItemRoomMemberData::amount),
                               Field("x", &ItemRoomMemberData::x),
                               Field("z", &ItemRoomMemberData::z),
                               Field("grade", &ItemRoomMemberData::grade));
    }

    // (x, z, 0) in server units; the caller converts.
    engine::Vector3 Position() const { return {static_cast<float>(x), static_cast<float>(z), 0.0f}; }
    // The meta-data record of itemTypeId, or nothing when the table lacks it.
    std::shared_ptr<Zelk::Network::MetaData::ItemType> ItemType() const;
};

}  // namespace Rpg::Network::Data
