/*
 * Pairs an item id with an amount in the answer to an item removal.
 */
#pragma once
// Answer record: R 100701 REMOVE_ITEM_SUCCESS.

#include <cstdint>
#include <tuple>

#include "network/codec/Fields.hpp"
#include "network/records/common/ResponseData.hpp"

namespace Rpg::Network::Data {

using Zelk::Network::Field;

struct ItemAmountData : ::ResponseData {
    // 64-bit as in ItemData; looking it up under a narrower key could make two different ids
    // collide.
    int64_t itemId = 0;
    int32_t amount = 0;

    using Base = ::ResponseData;
    static constexpr std::string_view TypeName = "Rpg.Network.Data.ItemAmountData";
    static constexpr auto Fields() {
        return std::make_tuple(Field("itemId", &ItemAmountData::itemId),
                               Field("amount", &ItemAmountData::amount));
    }
};

}  // namespace Rpg::Network::Data
