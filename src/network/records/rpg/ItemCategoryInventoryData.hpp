#pragma once

#include <cstdint>
#include <tuple>

#include "network/codec/Fields.hpp"
#include "network/codec/OrderedMap.hpp"
#include "network/records/common/ResponseData.hpp"
#include "network/records/zelk/ZelkItemData.hpp"

namespace Rpg::Network::Data {

using Zelk::Network::Field;

struct ItemCategoryInventoryData : ::ResponseData {
    Zelk::Network::OrderedMap<int32_t, Zelk::Network::Data::ZelkItemData> items;
    int32_t maxSlotCount = 0;

    // Set by the client to mark a category that holds newly obtained items; not on the wire.
    bool isNew = false;

    using Base = ::ResponseData;
    static constexpr std::string_view TypeName = "Rpg.Network.Data.ItemCategoryInventoryData";
    static constexpr auto Fields() {
        return std::make_tuple(Field("items", &ItemCategoryInventoryData::items),
                               Field("maxSlotCount", &ItemCategoryInventoryData::maxSlotCount));
    }
};

}  // namespace Rpg::Network::Data
