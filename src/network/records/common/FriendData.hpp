/*
 * Describes a friend-list entry as an extension of ResponseData; all seven members declared here
 * also appear in Fields.
 */
#pragma once

#include <cstdint>
#include <string>
#include <tuple>

#include "network/codec/Fields.hpp"
#include "network/records/common/ResponseData.hpp"

namespace Quorlo::Network::Data {

// One entry of the friend list.
struct FriendData : ::ResponseData {
    int32_t id = 0;
    std::string nickname;
    bool isLogin = false;
    // A number, not a flag like its neighbours, so test it against zero.
    int32_t newChat = 0;
    bool isFacebookFriend = false;
    int32_t level = 0;
    // Needs 64 bits, as a signed 32-bit count of milliseconds overflows after about 24.8 days. The
    // default 0 would read as the start of 1970.
    int64_t lastLoginTime = 0;  // Unix time in milliseconds

    using Base = ::ResponseData;
    static constexpr std::string_view TypeName = "Quorlo.Network.Data.FriendData";
    static constexpr auto Fields() {
        return std::make_tuple(Zelk::Network::Field("id", &FriendData::id),
                               Zelk::Network::Field("nickname", &FriendData::nickname),
                               Zelk::Network::Field("isLogin", &FriendData::isLogin),
                               Zelk::Network::Field("newChat", &FriendData::newChat),
                               Zelk::Network::Field("isFacebookFriend", &FriendData::isFacebookFriend),
                               Zelk::Network::Field("level", &FriendData::level),
                               Zelk::Network::Field("lastLoginTime", &FriendData::lastLoginTime));
    }
};

}  // namespace Quorlo::Network::Data
