/*
 * Adds customisation parts to the common registration record as a map from part code to an
 * integer.
 */
#pragma once

#include <cstdint>
#include <tuple>

#include "network/codec/Fields.hpp"
#include "network/codec/OrderedMap.hpp"
#include "network/records/common/RegisterData.hpp"
#include "network/records/rpg/RpgEnums.hpp"

namespace Rpg::Network::Data {

using Zelk::Network::Field;

struct RPGRegisterData : Quorlo::Network::Data::RegisterData {
    // ZelkUserCustomizePart has no named values, so a key is made by casting a number to the enum.
    Zelk::Network::OrderedMap<ZelkUserCustomizePart, int32_t> partEquipments;

    using Base = Quorlo::Network::Data::RegisterData;
    static constexpr std::string_view TypeName = "Rpg.Network.Data.RPGRegisterData";
    static constexpr auto Fields() {
        return std::make_tuple(Field("partEquipments", &RPGRegisterData::partEquipments));
    }
};

}  // namespace Rpg::Network::Data
