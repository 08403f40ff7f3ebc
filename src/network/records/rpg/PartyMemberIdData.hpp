/*
 * Names one user in one party with two integers, a shape shared by the answers for leaving,
 * delegating and banning.
 */
#pragma once
// Answer record: R 100054 LEAVE_PARTY, R 100055 DELEGATED_PARTY, R 100056 BANNED_PARTY_MEMBER.

#include <cstdint>
#include <tuple>

#include "network/codec/Fields.hpp"
#include "network/records/common/ResponseData.hpp"

namespace Rpg::Network::Data {

using Zelk::Network::Field;

// Neither field declared here tells which of those answers the record belongs to, so keep that
// knowledge with the handler.
struct PartyMemberIdData : ::ResponseData {
    int32_t partyId = 0;
    int32_t userId = 0;

    using Base = ::ResponseData;
    static constexpr std::string_view TypeName = "Rpg.Network.Data.PartyMemberIdData";
    static constexpr auto Fields() {
        return std::make_tuple(Field("partyId", &PartyMemberIdData::partyId),
                               Field("userId", &PartyMemberIdData::userId));
    }
};

}  // namespace Rpg::Network::Data
