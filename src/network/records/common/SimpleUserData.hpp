/*
 * Holds a short player profile: identity, guild and sign-in state. UserDeletionData points to one;
 * nested like that, its responseCode stays 0, so the code has to be read on the outer record.
 */
#pragma once

#include <cstdint>
#include <string>
#include <tuple>

#include "network/codec/Fields.hpp"
#include "network/records/common/ResponseData.hpp"

namespace Quorlo::Network::Data {

// A short profile of a player.
struct SimpleUserData : ::ResponseData {
    int32_t id = 0;
    std::string nickname;
    std::string introduce;
    // Nothing here ties this to guildName; code that changes one must keep the other in step.
    int32_t guildId = 0;
    std::string guildName;
    bool isLogin = false;
    // Needs 64 bits: a present-day value is about 1.7 trillion, while int32_t ends at 2147483647.
    // Divide by 1000 for seconds.
    int64_t lastLoginTime = 0;  // Unix time in milliseconds

    using Base = ::ResponseData;
    static constexpr std::string_view TypeName = "Quorlo.Network.Data.SimpleUserData";
    static constexpr auto Fields() {
        return std::make_tuple(Zelk::Network::Field("id", &SimpleUserData::id),
                               Zelk::Network::Field("nickname", &SimpleUserData::nickname),
                               Zelk::Network::Field("introduce", &SimpleUserData::introduce),
                               Zelk::Network::Field("guildId", &SimpleUserData::guildId),
                               Zelk::Network::Field("guildName", &SimpleUserData::guildName),
                               Zelk::Network::Field("isLogin", &SimpleUserData::isLogin),
                               Zelk::Network::Field("lastLoginTime", &SimpleUserData::lastLoginTime));
    }
};

}  // namespace Quorlo::Network::Data
