/*
 * Splits an item-property entry into a base that holds the id and a derived record that adds the
 * text id and the property list. The table is parsed as ZelkItemProperty directly, without a
 * subtype tag, and the id arrives through the Base alias.
 */
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "network/codec/Fields.hpp"
#include "network/records/rpg/RpgEnums.hpp"

namespace Zelk::Network::MetaData {

struct ItemProperty {
    int32_t id = 0;

    using Base = void;
    static constexpr std::string_view TypeName = "Zelk.Network.MetaData.ItemProperty";
    static constexpr auto Fields() {
        return std::make_tuple(Field("id", &ItemProperty::id));
    }

    virtual ~ItemProperty() = default;
};

// One entry of the item-property table.
struct ZelkItemProperty : ItemProperty {
    std::string textId;
    // The element type comes from Rpg::Network::Data and is not the ItemProperty struct above,
    // which is why the name is qualified.
    std::vector<Rpg::Network::Data::ItemProperty> availableProperties;

    using Base = ItemProperty;
    static constexpr std::string_view TypeName = "Zelk.Network.MetaData.ZelkItemProperty";
    static constexpr auto Fields() {
        return std::make_tuple(Field("textId", &ZelkItemProperty::textId),
                               Field("availableProperties", &ZelkItemProperty::availableProperties));
    }
};

}  // namespace Zelk::Network::MetaData
