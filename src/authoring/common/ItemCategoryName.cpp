/*
 * Gives an item category's name as text of its own, falling back to its number.
 */
#include "authoring/common/ItemCategoryName.hpp"

#include <cstdint>

namespace ZelkEditor::Common {

std::string ItemCategoryName(Rpg::Network::Data::ItemCategory category) {
    using Rpg::Network::Data::ItemCategory;
    // With no default case, compilers can warn when a new enumerator is not handled here; until it
    // is added, its number is returned.
    switch (category) {
        case ItemCategory::NONE: return "NONE";
        case ItemCategory::CONSUMABLE: return "CONSUMABLE";
        case ItemCategory::EQUIPMENT: return "EQUIPMENT";
        case ItemCategory::QUEST: return "QUEST";
        case ItemCategory::EVENT: return "EVENT";
        case ItemCategory::ETC: return "ETC";
        case ItemCategory::MONEY: return "MONEY";
        case ItemCategory::ENERGY: return "ENERGY";
    }
    return std::to_string(static_cast<int32_t>(category));
}

}  // namespace ZelkEditor::Common
