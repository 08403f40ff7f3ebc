/*
 * Describes one article on sale: item type, kind of price, amount and a map of item properties.
 */
#pragma once

#include <cstdint>
#include <tuple>

#include "network/codec/Fields.hpp"
#include "network/codec/OrderedMap.hpp"
#include "network/records/rpg/RpgEnums.hpp"

namespace Rpg::Network::Data {

using Zelk::Network::Field;

struct ShopItemData {
    int32_t itemTypeId = 0;
    // Defaults to 0, which is PRICE_TYPE_MONEY. Read price together with this field: 100 as
    // PRICE_TYPE_CASH is not the same cost as 100 as PRICE_TYPE_MONEY.
    PriceType priceType{};
    int32_t price = 0;
    Zelk::Network::OrderedMap<ItemProperty, int32_t> properties;

    using Base = void;
    static constexpr std::string_view TypeName = "Rpg.Network.Data.ShopItemData";
    static constexpr auto Fields() {
        return std::make_tuple(Field("itemTypeId", &ShopItemData::itemTypeId),
                               Field("priceType", &ShopItemData::priceType),
                               Field("price", &ShopItemData::price),
                               Field("properties", &ShopItemData::properties));
    }
};

}  // namespace Rpg::Network::Data
