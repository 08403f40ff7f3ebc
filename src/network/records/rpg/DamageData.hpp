/*
 * Reports the damage to one game object and whether the hit was critical.
 */
#pragma once
// Answer record: R 100047 DAMAGE.

#include <cstdint>
#include <tuple>

#include "network/codec/Fields.hpp"
#include "network/records/common/ResponseData.hpp"

namespace Rpg::Network::Data {

using Zelk::Network::Field;

struct DamageData : ::ResponseData {
    int32_t gameIndex = 0;
    int32_t damage = 0;
    // A separate flag: the record does no arithmetic with it, so damage holds the same number
    // whether or not this is set.
    bool isCritical = false;

    using Base = ::ResponseData;
    static constexpr std::string_view TypeName = "Rpg.Network.Data.DamageData";
    static constexpr auto Fields() {
        return std::make_tuple(Field("gameIndex", &DamageData::gameIndex),
                               Field("damage", &DamageData::damage),
                               Field("isCritical", &DamageData::isCritical));
    }
};

}  // namespace Rpg::Network::Data
