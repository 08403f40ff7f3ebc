/*
 * Plain record for a reforge material, filled by the meta-data reader through the name-to-member
 * pairs in Fields().
 */
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "network/codec/Fields.hpp"

namespace Zelk::Network::MetaData {

// One entry of the reforge material table; `materialLevel` is the metal's tier.
struct ItemMaterial {
    int32_t id = 0;
    std::string textId;
    int32_t materialLevel = 0;
    // Each array element is read as a 32-bit integer; the list stays empty when the property is
    // missing or null, while a null inside the array is not skipped.
    std::vector<int32_t> prevMaterialCondition;

    using Base = void;
    static constexpr std::string_view TypeName = "Zelk.Network.MetaData.ItemMaterial";
    static constexpr auto Fields() {
        return std::make_tuple(Field("id", &ItemMaterial::id),
                               Field("textId", &ItemMaterial::textId),
                               Field("materialLevel", &ItemMaterial::materialLevel),
                               Field("prevMaterialCondition", &ItemMaterial::prevMaterialCondition));
    }
};

}  // namespace Zelk::Network::MetaData
