/*
 * Describes a user in a room: hit points, level, size and equipment, plus movement and appearance
 * held by pointer. It has hp, maxHp, level, move and size in common with MonsterRoomMemberData,
 * but each struct declares its own, so a change to one doesn't reach the other.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <tuple>

#include "network/codec/Fields.hpp"
#include "network/codec/OrderedMap.hpp"
#include "network/records/common/UserRoomMemberData.hpp"
#include "network/records/rpg/MoveData.hpp"
#include "network/records/rpg/UserCustomizeData.hpp"
#include "network/records/zelk/ZelkItemData.hpp"

namespace Rpg::Network::Data {

using Zelk::Network::Field;

struct RPGUserRoomMemberData : Quorlo::Network::Data::UserRoomMemberData {
    int32_t hp = 0;
    int32_t maxHp = 0;
    int32_t level = 0;
    Zelk::Network::OrderedMap<int32_t, Zelk::Network::Data::ZelkItemData> itemEquipments;
    // Null until set, independently of customize, so each pointer needs its own check. Copying the
    // record copies the pointer, and both copies then share one MoveData.
    std::shared_ptr<MoveData> move;
    int32_t size = 0;
    std::shared_ptr<UserCustomizeData> customize;

    using Base = Quorlo::Network::Data::UserRoomMemberData;
    static constexpr std::string_view TypeName = "Rpg.Network.Data.RPGUserRoomMemberData";
    static constexpr auto Fields() {
        return std::make_tuple(Field("hp", &RPGUserRoomMemberData::hp),
                               Field("maxHp", &RPGUserRoomMemberData::maxHp),
                               Field("level", &RPGUserRoomMemberData::level),
                               Field("itemEquipments", &RPGUserRoomMemberData::itemEquipments),
                               Field("move", &RPGUserRoomMemberData::move),
                               Field("size", &RPGUserRoomMemberData::size),
                               Field("customize", &RPGUserRoomMemberData::customize));
    }
};

}  // namespace Rpg::Network::Data
