/*
 * Carries an incoming party request: the party, the requesting user's id and a text.
 */
#pragma once
// Answer record: R 100051 RECEIVE_PARTY_REQUEST.

#include <cstdint>
#include <string>
#include <tuple>

#include "network/codec/Fields.hpp"
#include "network/records/common/ResponseData.hpp"

namespace Rpg::Network::Data {

using Zelk::Network::Field;

struct PartyRequestData : ::ResponseData {
    int32_t partyId = 0;
    int32_t requestUserId = 0;
    // Empty by default, so a text that was never set and an empty one look the same here.
    std::string message;

    using Base = ::ResponseData;
    static constexpr std::string_view TypeName = "Rpg.Network.Data.PartyRequestData";
    // A new member needs an entry here too, or it stays out of the named fields.
    static constexpr auto Fields() {
        return std::make_tuple(Field("partyId", &PartyRequestData::partyId),
                               Field("requestUserId", &PartyRequestData::requestUserId),
                               Field("message", &PartyRequestData::message));
    }
};

}  // namespace Rpg::Network::Data
