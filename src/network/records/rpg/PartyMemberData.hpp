/*
 * Describes one party member: user, guild, current map, equipment and login state. It arrives
 * alone when someone joins and also as an element of PartyData::memberList. Next to the received
 * fields it keeps one piece of local state, the slot number partyIndex.
 */
#pragma once
// Answer record: R 100053 JOIN_PARTY.

#include <cstdint>
#include <string>
#include <tuple>

#include "network/codec/Fields.hpp"
#include "network/codec/OrderedMap.hpp"
#include "network/records/common/ResponseData.hpp"
#include "network/records/zelk/ZelkItemData.hpp"

namespace Rpg::Network::Data {

using Zelk::Network::Field;

// A freshly built record has partyIndex 0 again, so replacing a member's record with a new one
// loses the slot number until it is set anew.
struct PartyMemberData : ::ResponseData {
    int32_t userId = 0;
    std::string nickname;
    int32_t level = 0;
    int32_t guildId = 0;
    std::string guildName;
    int32_t currentMapId = 0;
    int32_t memberPoint = 0;
    Zelk::Network::OrderedMap<int32_t, Zelk::Network::Data::ZelkItemData> itemEquipments;
    bool isLogin = false;
    int64_t lastLoginTime = 0;

    // Slot number given by the party model (1 to 4); 0 until it is set; not on the wire.
    int32_t partyIndex = 0;

    using Base = ::ResponseData;
    static constexpr std::string_view TypeName = "Rpg.Network.Data.PartyMemberData";
    // Lists ten of the eleven members declared here. Adding partyIndex would make a local slot
    // number part of the record's wire form.
    static constexpr auto Fields() {
        return std::make_tuple(Field("userId", &PartyMemberData::userId),
                               Field("nickname", &PartyMemberData::nickname),
                               Field("level", &PartyMemberData::level),
                               Field("guildId", &PartyMemberData::guildId),
                               Field("guildName", &PartyMemberData::guildName),
                               Field("currentMapId", &PartyMemberData::currentMapId),
                               Field("memberPoint", &PartyMemberData::memberPoint),
                               Field("itemEquipments", &PartyMemberData::itemEquipments),
                               Field("isLogin", &PartyMemberData::isLogin),
                               Field("lastLoginTime", &PartyMemberData::lastLoginTime));
    }
};

}  // namespace Rpg::Network::Data
