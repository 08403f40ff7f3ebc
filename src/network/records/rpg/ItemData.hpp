/*
 * Describes one item: its id, owner, slot, type, amount and a map of numeric properties.
 */
#pragma once

#include <cstdint>
#include <tuple>

#include "network/codec/Fields.hpp"
#include "network/codec/OrderedMap.hpp"
#include "network/records/common/ResponseData.hpp"

namespace Rpg::Network::Data {

using Zelk::Network::Field;

struct ItemData : ::ResponseData {
    // Identifies the item itself, while itemTypeId is a 32-bit number for its kind; mixing them up
    // compiles but addresses the wrong thing.
    int64_t itemId = 0;
    int32_t slotId = 0;
    int32_t userId = 0;
    int32_t itemTypeId = 0;
    int32_t amount = 0;
    // Key and value are both int32_t, so the compiler cannot catch the two being swapped.
    Zelk::Network::OrderedMap<int32_t, int32_t> properties;

    using Base = ::ResponseData;
    static constexpr std::string_view TypeName = "Rpg.Network.Data.ItemData";
    static constexpr auto Fields() {
        return std::make_tuple(Field("itemId", &ItemData::itemId),
                               Field("slotId", &ItemData::slotId),
                               Field("userId", &ItemData::userId),
                               Field("itemTypeId", &ItemData::itemTypeId),
                               Field("amount", &ItemData::amount),
                               Field("properties", &ItemData::properties));
    }
};

}  // namespace Rpg::Network::Data
