/*
 * Gives room member records their shared identity on top of the polymorphic answer base.
 * UserRoomMemberData and AttackRoomMemberData name this type as Base and list only their own
 * additions, so id and gameIndex are described once.
 */
#pragma once

#include <cstdint>
#include <string>
#include <tuple>

#include "network/codec/Fields.hpp"
#include "network/records/common/ResponseData.hpp"

namespace Quorlo::Network::Data {

// Base of every room member record.
struct RoomMemberData : ::ResponseData {
    int32_t id = 0;
    int32_t gameIndex = 0;

    using Base = ::ResponseData;
    static constexpr std::string_view TypeName = "Quorlo.Network.Data.RoomMemberData";
    static constexpr auto Fields() {
        return std::make_tuple(Zelk::Network::Field("id", &RoomMemberData::id),
                               Zelk::Network::Field("gameIndex", &RoomMemberData::gameIndex));
    }
};

}  // namespace Quorlo::Network::Data
