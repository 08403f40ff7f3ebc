/*
 * Switches the grid slot's looks and its button, guarding the handles it uses directly so that a
 * template may leave them unset.
 */
#include "screens/items/InventoryItemSlot.hpp"

void InventoryItemSlot::Initialize(Zelk::ItemTypePtr itemType) {
    // The type is stored before the thumbnail load, which takes no argument of its own.
    SetItemType(std::move(itemType));
    LoadItemThumbnail();
    if (itemImage) itemImage->gameObject().SetActive(true);
}

void InventoryItemSlot::Select(bool value) { Zelk::SetActiveIfPresent(selectedObject, value); }

void InventoryItemSlot::SetDisable(bool value) {
    if (disableImage) disableImage->gameObject().SetActive(value);
    if (extendedButton) extendedButton->SetInteractable(!value);
}

engine::Task<void> InventoryItemSlot::Start() {
    WireButton(extendedButton);
    return {};
}
