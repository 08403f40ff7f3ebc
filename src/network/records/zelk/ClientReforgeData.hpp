/*
 * A small value record that ZelkItemData::ReforgeData() fills from the item's material of the
 * highest tier and then caches in the item.
 */
#pragma once
// Reforge summary of an item's materials; computed by the client, never on the wire.

#include <cstdint>
#include <tuple>

#include "network/codec/Fields.hpp"

namespace Zelk::Network::Data {

struct ClientReforgeData {
    int32_t currentMetalId = 0;
    int32_t currentMetalLevel = 0;
    int32_t currentMetalTier = 0;
    // Derived as currentMetalLevel + currentMetalTier * 5 - 5, so each tier adds five levels: tier
    // 3 at level 2 gives 2 + 15 - 5 = 12.
    int32_t totalLevel = 0;

    using Base = void;
    static constexpr std::string_view TypeName = "Zelk.Network.Data.ClientReforgeData";
    static constexpr auto Fields() {
        return std::make_tuple(Field("currentMetalId", &ClientReforgeData::currentMetalId),
                               Field("currentMetalLevel", &ClientReforgeData::currentMetalLevel),
                               Field("currentMetalTier", &ClientReforgeData::currentMetalTier),
                               Field("totalLevel", &ClientReforgeData::totalLevel));
    }
};

}  // namespace Zelk::Network::Data
