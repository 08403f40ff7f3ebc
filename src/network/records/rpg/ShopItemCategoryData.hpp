/*
 * Wraps the shop items of a category in a single map from an integer key to ShopItemData.
 */
#pragma once

#include <cstdint>
#include <tuple>

#include "network/codec/Fields.hpp"
#include "network/codec/OrderedMap.hpp"
#include "network/records/rpg/ShopItemData.hpp"

namespace Rpg::Network::Data {

using Zelk::Network::Field;

struct ShopItemCategoryData {
    // Each value carries its own itemTypeId, so an item stays identifiable without its key.
    Zelk::Network::OrderedMap<int32_t, ShopItemData> items;

    using Base = void;
    static constexpr std::string_view TypeName = "Rpg.Network.Data.ShopItemCategoryData";
    static constexpr auto Fields() {
        return std::make_tuple(Field("items", &ShopItemCategoryData::items));
    }
};

}  // namespace Rpg::Network::Data
