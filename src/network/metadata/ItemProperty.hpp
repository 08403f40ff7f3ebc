#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "network/records/rpg/RpgEnums.hpp"

namespace Zelk::Network::MetaData {

struct ItemProperty {
    int32_t id = 0;
    virtual ~ItemProperty() = default;
};

// One entry of the item-property table.
struct ZelkItemProperty : ItemProperty {
    std::string textId;
    std::vector<Rpg::Network::Data::ItemProperty> availableProperties;
};

}  // namespace Zelk::Network::MetaData
