/*
 * Describes a whole party: its id and name, its owner and the records of its members.
 */
#pragma once
// Answer record: R 101310 PARTY_INFO_SUCCESS.

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "network/codec/Fields.hpp"
#include "network/records/common/ResponseData.hpp"
#include "network/records/rpg/PartyMemberData.hpp"

namespace Rpg::Network::Data {

using Zelk::Network::Field;

struct PartyData : ::ResponseData {
    int32_t partyId = 0;
    std::string name;
    int32_t ownerMemberId = 0;
    // Holds the records by value, so PartyMemberData has to be a complete type here, and copying a
    // PartyData copies the member records too. The list is empty by default.
    std::vector<PartyMemberData> memberList;

    using Base = ::ResponseData;
    static constexpr std::string_view TypeName = "Rpg.Network.Data.PartyData";
    static constexpr auto Fields() {
        return std::make_tuple(Field("partyId", &PartyData::partyId),
                               Field("name", &PartyData::name),
                               Field("ownerMemberId", &PartyData::ownerMemberId),
                               Field("memberList", &PartyData::memberList));
    }
};

}  // namespace Rpg::Network::Data
