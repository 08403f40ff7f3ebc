/*
 * Ties a game index to a set of customization parts, each part code mapping to one integer, and
 * exposes both members through a static field table.
 */
#pragma once

#include <cstdint>
#include <tuple>

#include "network/codec/Fields.hpp"
#include "network/codec/OrderedMap.hpp"
#include "network/records/common/ResponseData.hpp"
#include "network/records/rpg/RpgEnums.hpp"

namespace Rpg::Network::Data {

using Zelk::Network::Field;

struct UserCustomizeData : ::ResponseData {
    int32_t gameIndex = 0;
    // Held by value and keyed by part, so one part has at most one entry.
    Zelk::Network::OrderedMap<ZelkUserCustomizePart, int32_t> partEquipments;

    using Base = ::ResponseData;
    static constexpr std::string_view TypeName = "Rpg.Network.Data.UserCustomizeData";
    static constexpr auto Fields() {
        return std::make_tuple(Field("gameIndex", &UserCustomizeData::gameIndex),
                               Field("partEquipments", &UserCustomizeData::partEquipments));
    }
};

}  // namespace Rpg::Network::Data
