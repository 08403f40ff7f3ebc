/*
 * Assigns a list of item ids to one item category as crafting material.
 */
#pragma once

#include <cstdint>
#include <tuple>
#include <vector>

#include "network/codec/Fields.hpp"

namespace Rpg::Network::Data {

using Zelk::Network::Field;

struct CraftMaterialData {
    int32_t itemCategoryId = 0;
    // 64-bit like ItemData::itemId. The list may be empty or hold duplicates; nothing here filters
    // them.
    std::vector<int64_t> itemIds;

    using Base = void;
    static constexpr std::string_view TypeName = "Rpg.Network.Data.CraftMaterialData";
    static constexpr auto Fields() {
        return std::make_tuple(Field("itemCategoryId", &CraftMaterialData::itemCategoryId),
                               Field("itemIds", &CraftMaterialData::itemIds));
    }
};

}  // namespace Rpg::Network::Data
