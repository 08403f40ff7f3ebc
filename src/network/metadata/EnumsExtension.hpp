#pragma once

#include <string>

#include "network/records/rpg/RpgEnums.hpp"

namespace Zelk::Common::Extension {

struct EnumsExtension {
    // The display label of an item category; empty text for NONE, ENERGY and other values.
    static std::string ToText(Rpg::Network::Data::ItemCategory itemCategory);
};

}  // namespace Zelk::Common::Extension
