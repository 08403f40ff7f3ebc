/*
 * Describes an attack that enters the room as a member of its own, with a parent index and an
 * optional movement. The two vector methods turn the movement values into world units, mapping the
 * record's X and Z to engine x and y and leaving engine z at 0.
 */
#pragma once
// Answer record: R 100031 ENTER_ATTACK.

#include <cstdint>
#include <memory>
#include <tuple>

#include "engine/Math.hpp"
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

    // The move record's vectors in world units (nothing moves without a move record).
    engine::Vector3 BaseVector() const {
        // The float divisor keeps the fraction: 25000 / 10000.0f is 2.5, where an integer division
        // would give 2.
        return moveData ? engine::Vector3{moveData->baseX / 10000.0f, moveData->baseZ / 10000.0f, 0.0f} : engine::Vector3{};
    }
    // A zero result has two causes, a missing move record or one whose moveX and moveZ are 0;
    // check moveData to tell them apart.
    engine::Vector3 MoveVector() const {
        return moveData ? engine::Vector3{moveData->moveX / 10000.0f, moveData->moveZ / 10000.0f, 0.0f} : engine::Vector3{};
    }
};

}  // namespace Rpg::Network::Data
