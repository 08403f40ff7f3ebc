#pragma once
// The slot of the item grid and of the detail, trade and level-up result popups: an item slot
// with a selected mark, a disabled look and a form that shows an item type without an item.

#include "screens/items/ItemSlot.hpp"

class InventoryItemSlot : public Zelk::ItemSlot {
public:
    engine::Handle<Zelk::ExtendedButton> extendedButton;
    engine::Handle<engine::Image> emptyBGImg;
    engine::Handle<engine::Image> activeBGImg;
    engine::Handle<engine::Image> disableImage;

    using ItemSlot::Initialize;
    // Shows the type's icon only (shop lists); nothing else changes.
    void Initialize(Zelk::ItemTypePtr itemType);
    void Select(bool value);
    // Greys the slot out and switches its button off.
    void SetDisable(bool value);

protected:
    engine::Task<void> Start() override;
};
