/*
 * Describes an object in a room, from its ids and hit points to its speed, angle and size. The
 * coordinates stay in server units in the fields, and Position() converts them on each call, so
 * the two forms must not be mixed.
 */
#pragma once
// Answer record: R 100030 ENTER_OBJECT.

#include <cstdint>
#include <string>
#include <tuple>

#include "engine/Math.hpp"
#include "network/codec/Fields.hpp"
#include "network/records/common/RoomMemberData.hpp"

namespace Rpg::Network::Data {

using Zelk::Network::Field;

struct ObjectRoomMemberData : Quorlo::Network::Data::RoomMemberData {
    // 64 bits wide, whereas objectTypeId has 32; keep the width when storing this id elsewhere.
    int64_t objectId = 0;
    int32_t objectTypeId = 0;
    std::string name;
    int32_t hp = 0;
    int32_t maxHp = 0;
    // 10000 server units make one world unit: x 25000 and z -5000 give (2.5, -0.5, 0) from
    // Position(). The divisor is a float, so fractions survive.
    int32_t x = 0;
    int32_t z = 0;
    int32_t maxSpeed = 0;
    int32_t angleDegree = 0;
    int32_t size = 0;

    using Base = Quorlo::Network::Data::RoomMemberData;
    static constexpr std::string_view TypeName = "Rpg.Network.Data.ObjectRoomMemberData";
    static constexpr auto Fields() {
        return std::make_tuple(Field("objectId", &ObjectRoomMemberData::objectId),
                               Field("objectTypeId", &ObjectRoomMemberData::objectTypeId),
                               Field("name", &ObjectRoomMemberData::name),
                               Field("hp", &ObjectRoomMemberData::hp),
                               Field("maxHp", &ObjectRoomMemberData::maxHp),
                               Field("x", &ObjectRoomMemberData::x),
                               Field("z", &ObjectRoomMemberData::z),
                               Field("maxSpeed", &ObjectRoomMemberData::maxSpeed),
                               Field("angleDegree", &ObjectRoomMemberData::angleDegree),
                               Field("size", &ObjectRoomMemberData::size));
    }

    // The object's position in world units.
    engine::Vector3 Position() const { return {x / 10000.0f, z / 10000.0f, 0.0f}; }
};

}  // namespace Rpg::Network::Data
