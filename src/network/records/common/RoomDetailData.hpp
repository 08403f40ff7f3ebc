/*
 * Describes an entered room: its member list together with the room's own settings. The members
 * are held by value, so copying the record copies the whole list.
 */
#pragma once

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "network/codec/Fields.hpp"
#include "network/records/common/ResponseData.hpp"
#include "network/records/zelk/ZelkUserRoomMemberData.hpp"

namespace Quorlo::Network::Data {

// The common part of the room a player entered.
struct RoomDetailData : ::ResponseData {
    // Elements have exactly this type; a record derived from it would lose its extra fields if
    // stored here.
    std::vector<Zelk::Network::Data::ZelkUserRoomMemberData> userList;
    std::string roomName;
    int32_t roomId = 0;
    // Nothing here checks that this or myIndex matches an entry of userList, and both are 0 until
    // filled in.
    int32_t masterGameIndex = 0;
    int32_t myIndex = 0;
    int32_t roomType = 0;
    int32_t maxUser = 0;

    using Base = ::ResponseData;
    static constexpr std::string_view TypeName = "Quorlo.Network.Data.RoomDetailData";
    static constexpr auto Fields() {
        return std::make_tuple(Zelk::Network::Field("userList", &RoomDetailData::userList),
                               Zelk::Network::Field("roomName", &RoomDetailData::roomName),
                               Zelk::Network::Field("roomId", &RoomDetailData::roomId),
                               Zelk::Network::Field("masterGameIndex", &RoomDetailData::masterGameIndex),
                               Zelk::Network::Field("myIndex", &RoomDetailData::myIndex),
                               Zelk::Network::Field("roomType", &RoomDetailData::roomType),
                               Zelk::Network::Field("maxUser", &RoomDetailData::maxUser));
    }
};

}  // namespace Quorlo::Network::Data
