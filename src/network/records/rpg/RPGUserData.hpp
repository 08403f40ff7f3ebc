/*
 * Describes a user found by a search: level, equipment, and a map id with coordinates, on top of
 * SimpleUserData.
 */
#pragma once
// Answer record: Q 10016 COMMON_SEARCH_USER_SUCCESS.

#include <cstdint>
#include <tuple>

#include "network/codec/Fields.hpp"
#include "network/codec/OrderedMap.hpp"
#include "network/records/common/SimpleUserData.hpp"
#include "network/records/zelk/ZelkItemData.hpp"

namespace Rpg::Network::Data {

using Zelk::Network::Field;

struct RPGUserData : Quorlo::Network::Data::SimpleUserData {
    int32_t level = 0;
    int32_t currentMapId = 0;
    // x and z are raw integers, and this record has no Position() helper to scale them, so settle
    // their unit before mixing them with world coordinates.
    int32_t x = 0;
    int32_t z = 0;
    Zelk::Network::OrderedMap<int32_t, Zelk::Network::Data::ZelkItemData> itemEquipments;

    using Base = Quorlo::Network::Data::SimpleUserData;
    static constexpr std::string_view TypeName = "Rpg.Network.Data.RPGUserData";
    static constexpr auto Fields() {
        return std::make_tuple(Field("level", &RPGUserData::level),
                               Field("currentMapId", &RPGUserData::currentMapId),
                               Field("x", &RPGUserData::x),
                               Field("z", &RPGUserData::z),
                               Field("itemEquipments", &RPGUserData::itemEquipments));
    }
};

}  // namespace Rpg::Network::Data
