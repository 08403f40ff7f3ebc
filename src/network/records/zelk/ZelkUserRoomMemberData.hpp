/*
 * Adds the weapon index to the rpg room member record, whose own fields stay reachable through
 * Base.
 */
#pragma once
// Answer record: Q 10006 ENTER_USER, R 100006 UPDATE_EQUIPMENT.

#include <cstdint>
#include <tuple>

#include "network/codec/Fields.hpp"
#include "network/records/rpg/RPGUserRoomMemberData.hpp"

namespace Zelk::Network::Data {

struct ZelkUserRoomMemberData : Rpg::Network::Data::RPGUserRoomMemberData {
    // Defaults to 0, which is also the first position of a zero-based index, so it cannot mean
    // "none".
    int32_t equipWeaponIndex = 0;

    using Base = Rpg::Network::Data::RPGUserRoomMemberData;
    static constexpr std::string_view TypeName = "Zelk.Network.Data.ZelkUserRoomMemberData";
    static constexpr auto Fields() {
        return std::make_tuple(Field("equipWeaponIndex", &ZelkUserRoomMemberData::equipWeaponIndex));
    }
};

}  // namespace Zelk::Network::Data
