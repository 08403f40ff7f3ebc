/*
 * Describes a monster in a room: identity, level and hit points, plus a MoveData held by pointer.
 * RPGRoomDetailData keeps a list of these records, and MonsterType() turns the type id into a
 * meta-data record on request, without storing the result here.
 */
#pragma once
// Answer record: R 100029 ENTER_MONSTER.

#include <cstdint>
#include <memory>
#include <tuple>

#include "network/codec/Fields.hpp"
#include "network/records/common/RoomMemberData.hpp"
#include "network/records/rpg/MoveData.hpp"

namespace Zelk::Network::MetaData {
struct MonsterType;
}

namespace Rpg::Network::Data {

using Zelk::Network::Field;

struct MonsterRoomMemberData : Quorlo::Network::Data::RoomMemberData {
    // 64 bits wide, unlike monsterTypeId; storing it in an int32_t would cut off large ids.
    int64_t monsterId = 0;
    int32_t monsterTypeId = 0;
    int32_t grade = 0;
    int32_t hp = 0;
    int32_t maxHp = 0;
    int32_t level = 0;
    // Null by default, so a monster without movement data is possible; check it before calling
    // BaseVector() or MoveVector().
    std::shared_ptr<MoveData> move;
    int32_t size = 0;

    using Base = Quorlo::Network::Data::RoomMemberData;
    static constexpr std::string_view TypeName = "Rpg.Network.Data.MonsterRoomMemberData";
    static constexpr auto Fields() {
        return std::make_tuple(Field("monsterId", &MonsterRoomMemberData::monsterId),
                               Field("monsterTypeId", &MonsterRoomMemberData::monsterTypeId),
                               Field("grade", &MonsterRoomMemberData::grade),
                               Field("hp", &MonsterRoomMemberData::hp),
                               Field("maxHp", &MonsterRoomMemberData::maxHp),
                               Field("level", &MonsterRoomMemberData::level),
                               Field("move", &MonsterRoomMemberData::move),
                               Field("size", &MonsterRoomMemberData::size));
    }

    // The meta-data record of monsterTypeId, or nothing when the table lacks it.
    std::shared_ptr<Zelk::Network::MetaData::MonsterType> MonsterType() const;
};

}  // namespace Rpg::Network::Data
