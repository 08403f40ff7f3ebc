/*
 * Extends the interaction record with a shop id and the shop's goods grouped by item category.
 */
#pragma once
// Answer record: R 100405 IA_SHOP_DIALOG.

#include <cstdint>
#include <tuple>

#include "network/codec/Fields.hpp"
#include "network/codec/OrderedMap.hpp"
#include "network/records/rpg/IAData.hpp"
#include "network/records/rpg/RpgEnums.hpp"
#include "network/records/rpg/ShopItemCategoryData.hpp"

namespace Rpg::Network::Data {

using Zelk::Network::Field;

struct IAShopData : IAData {
    int32_t shopId = 0;
    // Keyed by ItemCategory, not by int32_t as ItemData::properties is, so the two maps are
    // different types and cannot stand in for each other.
    Zelk::Network::OrderedMap<ItemCategory, ShopItemCategoryData> itemMap;

    using Base = IAData;
    static constexpr std::string_view TypeName = "Rpg.Network.Data.IAShopData";
    static constexpr auto Fields() {
        return std::make_tuple(Field("shopId", &IAShopData::shopId),
                               Field("itemMap", &IAShopData::itemMap));
    }
};

}  // namespace Rpg::Network::Data
