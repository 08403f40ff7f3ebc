/*
 * Holds the account values of a signed-in player and describes them to the codec through Fields().
 * TypeName gives the record's name and Base its parent, whose own fields are not repeated here.
 */
#pragma once

#include <cstdint>
#include <string>
#include <tuple>

#include "network/codec/Fields.hpp"
#include "network/records/common/ResponseData.hpp"

namespace Quorlo::Network::Data {

// The signed-in player's common part.
struct LoginData : ::ResponseData {
    int32_t id = 0;
    std::string userName;
    int32_t money = 0;
    int32_t cash = 0;
    // 64 bits wide, unlike the 32-bit id above; keep copies in int64_t, since narrowing would lose
    // the upper half.
    int64_t facebookId = 0;
    int32_t maxFriend = 0;
    std::string introduce;
    bool isFriend = false;

    using Base = ::ResponseData;
    static constexpr std::string_view TypeName = "Quorlo.Network.Data.LoginData";
    // A member added to the record must also be listed here, or it stays off the wire.
    static constexpr auto Fields() {
        return std::make_tuple(Zelk::Network::Field("id", &LoginData::id),
                               Zelk::Network::Field("userName", &LoginData::userName),
                               Zelk::Network::Field("money", &LoginData::money),
                               Zelk::Network::Field("cash", &LoginData::cash),
                               Zelk::Network::Field("facebookId", &LoginData::facebookId),
                               Zelk::Network::Field("maxFriend", &LoginData::maxFriend),
                               Zelk::Network::Field("introduce", &LoginData::introduce),
                               Zelk::Network::Field("isFriend", &LoginData::isFriend));
    }
};

}  // namespace Quorlo::Network::Data
