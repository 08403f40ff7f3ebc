#pragma once
// Answer record: R 100031 ENTER_ATTACK.

#include <cstdint>
#include <memory>
#include <tuple>

#include "network/codec/Fields.hpp"
#include "network/records/common/RoomMemberData.hpp"
#include "network/records/rpg/MoveData.hpp"

namespace Rpg::Network::Data {

using Zelk::Network::Field;

struct AttackRoomMemberData : Quorlo::Network::Data::RoomMemberData {
    int32_t parentGameIndex = 0;
    int32_t attackTypeId = 0;
    std::shared_ptr<MoveData> moveData;
    int32_t angleDegree = 0;

    using Base = Quorlo::Network::Data::RoomMemberData;
    static constexpr std::string_view TypeName = "Rpg.Network.Data.AttackRoomMemberData";
    static constexpr auto Fields() {
        return std::make_tuple(Field("parentGameIndex", &AttackRoomMemberData::parentGameIndex),
                               Field("attackTypeId", &AttackRoomMemberData::attackTypeId),
                               Field("moveData", &AttackRoomMemberData::moveData),
                               Field("angleDegree", &AttackRoomMemberData::angleDegree));
    }
};

}  // namespace Rpg::Network::Data
