#pragma once
// A weapon slot: marks the slot of the current weapon page.

#include "screens/items/ItemSlot.hpp"

namespace Zelk {

class WeaponItemSlot : public ItemSlot {
public:
    engine::Handle<ExtendedButton> extendedButton;
    engine::Handle<engine::Image> emptyBGImg;
    engine::Handle<engine::Image> activeBGImg;
    engine::Handle<engine::Image> emptyInnerImg;
    engine::Handle<engine::Image> itemIconType;
    engine::Handle<engine::Text> numberText;
    int slotNumber = 0;  // 0 to 2, set in the template

    void Initialize(ItemDataPtr itemData) override;
    void Initialize(ItemDataPtr itemData, ClickCallbck shortClick, ClickCallbck longClick) override;

protected:
    engine::Task<void> Start() override;
};

}  // namespace Zelk
