/*
 * Fills an item slot from a field item's record: type first, then grade and thumbnail.
 */
#include "screens/items/CommonItemSlot.hpp"

#include "network/metadata/ZelkExtension.hpp"
#include "network/records/rpg/RpgEnums.hpp"

namespace Zelk {

void CommonItemSlot::Initialize(const std::shared_ptr<Rpg::Network::Data::ItemRoomMemberData>& itemData) {
    // Returns before the type is touched; the icon hidden here is shown again by the next record.
    if (!itemData) {
        if (gradeBGParent) gradeBGParent->gameObject().SetActive(false);
        if (itemAmountText) itemAmountText->gameObject().SetActive(false);
        if (itemImage) itemImage->gameObject().SetActive(false);
        return;
    }
    // The type must be set first, as the equipment check below reads it back.
    SetItemType(Zelk::Common::Extension::ZelkExtension::ToItemType(itemData->itemTypeId));
    if (ItemType() && ItemType()->itemCategory == static_cast<int32_t>(Rpg::Network::Data::ItemCategory::EQUIPMENT) &&
        itemAmountText) {
        // Equipment shows no amount.
        itemAmountText->SetText("");
    }
    SwitchGrade(itemData->grade);
    LoadItemThumbnail();
    if (itemImage) itemImage->gameObject().SetActive(true);
}

engine::Task<void> CommonItemSlot::Start() {
    WireButton(extendedButton);
    return {};
}

}  // namespace Zelk
