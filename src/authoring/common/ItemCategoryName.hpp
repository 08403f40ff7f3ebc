#pragma once

#include <string>

#include "network/records/rpg/RpgEnums.hpp"

namespace ZelkEditor::Common {

// The enumerator name of an item category ("EQUIPMENT"); the decimal value when it has none.
std::string ItemCategoryName(Rpg::Network::Data::ItemCategory category);

}  // namespace ZelkEditor::Common
