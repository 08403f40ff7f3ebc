/*
 * Maps item categories to Korean labels through a single switch. A category without a case falls
 * to the default branch, so a new one shows as blank text until it is added here.
 */
#include "network/metadata/EnumsExtension.hpp"

namespace Zelk::Common::Extension {

std::string EnumsExtension::ToText(Rpg::Network::Data::ItemCategory itemCategory) {
    using Rpg::Network::Data::ItemCategory;
    switch (itemCategory) {
        case ItemCategory::CONSUMABLE:
            return "소비";
        case ItemCategory::EQUIPMENT:
            return "장비";
        case ItemCategory::QUEST:
            return "퀘스트";
        case ItemCategory::EVENT:
            return "이벤트";
        case ItemCategory::ETC:
            return "기타";
        case ItemCategory::MONEY:
            return "돈";
        default:
            return "";
    }
}

}  // namespace Zelk::Common::Extension
