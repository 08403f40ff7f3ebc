/*
 * Adds a name to the shared room member values.
 */
#pragma once

#include <cstdint>
#include <string>
#include <tuple>

#include "network/codec/Fields.hpp"
#include "network/records/common/RoomMemberData.hpp"

namespace Quorlo::Network::Data {

// A player in the room.
struct UserRoomMemberData : RoomMemberData {
    std::string name;

    using Base = RoomMemberData;
    static constexpr std::string_view TypeName = "Quorlo.Network.Data.UserRoomMemberData";
    // Hides RoomMemberData::Fields() and lists name alone; id and gameIndex are reached through
    // Base.
    static constexpr auto Fields() {
        return std::make_tuple(Zelk::Network::Field("name", &UserRoomMemberData::name));
    }
};

}  // namespace Quorlo::Network::Data
