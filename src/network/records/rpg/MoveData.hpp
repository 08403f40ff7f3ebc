/*
 * Carries a base point and a movement as integer pairs and turns each into an engine vector. It
 * arrives as an answer of its own and is also held by pointer in MonsterRoomMemberData and
 * RPGUserRoomMemberData.
 */
#pragma once
// Answer record: R 100025 MOVE (list). Positions and velocities in server units.

#include <cstdint>
#include <tuple>

#include "engine/Math.hpp"
#include "network/codec/Fields.hpp"
#include "network/records/common/ResponseData.hpp"

namespace Rpg::Network::Data {

using Zelk::Network::Field;

struct MoveData : ::ResponseData {
    int32_t playerIndex = 0;
    int32_t baseX = 0;
    int32_t baseZ = 0;
    int32_t moveX = 0;
    int32_t moveZ = 0;

    using Base = ::ResponseData;
    static constexpr std::string_view TypeName = "Rpg.Network.Data.MoveData";
    static constexpr auto Fields() {
        return std::make_tuple(Field("playerIndex", &MoveData::playerIndex),
                               Field("baseX", &MoveData::baseX),
                               Field("baseZ", &MoveData::baseZ),
                               Field("moveX", &MoveData::moveX),
                               Field("moveZ", &MoveData::moveZ));
    }

    // (baseX, baseZ, 0) and (moveX, moveZ, 0), in server units.
    engine::Vector3 BaseVector() const { return {static_cast<float>(baseX), static_cast<float>(baseZ), 0.0f}; }
    // The z value goes into the second component and the third stays 0: moveX 1200 and moveZ -300
    // give (1200, -300, 0), with no scaling.
    engine::Vector3 MoveVector() const { return {static_cast<float>(moveX), static_cast<float>(moveZ), 0.0f}; }
};

}  // namespace Rpg::Network::Data
