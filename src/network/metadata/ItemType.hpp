/*
 * Holds an item's texts, resources, price and aiming mode as one flat record that the meta-data
 * reader fills through Fields(). The aiming mode is a nested polymorphic record, so its subtype is
 * chosen while the item is being read.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "network/codec/Fields.hpp"
#include "network/metadata/CastType.hpp"
#include "network/records/rpg/RpgEnums.hpp"

namespace Zelk::Network::MetaData {

// One entry of the item table.
struct ItemType {
    int64_t id = 0;
    std::string nameTextId;
    std::string descriptionTextId;
    int32_t itemCategory = 0;
    std::string modelResource;
    std::string thumbnailResource;
    std::string equipmentResource;
    std::string useSoundResource;
    bool consumable = false;
    bool transformable = false;
    // Must fit 32 bits: a price of 3000000000 is above 2147483647 and makes the whole table
    // unreadable, whereas the same number would fit the 64-bit id.
    int32_t price = 0;
    // The empty braces value-initialise it, so a record without this property does not carry an
    // indeterminate value.
    Rpg::Network::Data::PriceType priceType{};
    std::vector<int32_t> itemAttributes;
    // Null when the JSON has no castType or gives null, so test it before calling Type().
    std::shared_ptr<CastType> castType;
    int32_t defaultAttackTypeId = 0;

    using Base = void;
    static constexpr std::string_view TypeName = "Zelk.Network.MetaData.ItemType";
    static constexpr auto Fields() {
        return std::make_tuple(Field("id", &ItemType::id),
                               Field("nameTextId", &ItemType::nameTextId),
                               Field("descriptionTextId", &ItemType::descriptionTextId),
                               Field("itemCategory", &ItemType::itemCategory),
                               Field("modelResource", &ItemType::modelResource),
                               Field("thumbnailResource", &ItemType::thumbnailResource),
                               Field("equipmentResource", &ItemType::equipmentResource),
                               Field("useSoundResource", &ItemType::useSoundResource),
                               Field("consumable", &ItemType::consumable),
                               Field("transformable", &ItemType::transformable),
                               Field("price", &ItemType::price),
                               Field("priceType", &ItemType::priceType),
                               Field("itemAttributes", &ItemType::itemAttributes),
                               Field("castType", &ItemType::castType),
                               Field("defaultAttackTypeId", &ItemType::defaultAttackTypeId));
    }

    // Gives the stored integer its enum type. The cast does no range check, so a number without an
    // enumerator passes through and a switch on the result needs a default branch. The return type
    // is fully qualified because the method shares the enum's name.
    Rpg::Network::Data::ItemCategory ItemCategory() const {
        return static_cast<Rpg::Network::Data::ItemCategory>(itemCategory);
    }
};

}  // namespace Zelk::Network::MetaData
