#pragma once
// An item slot with empty-state art shown while it holds no item.

#include "screens/items/ItemSlot.hpp"

namespace Zelk {

class ExtraItemSlot : public ItemSlot {
public:
    engine::Handle<ExtendedButton> extendedButton;
    engine::Handle<engine::Image> emptyInnerImg;
    engine::Handle<engine::Image> itemIconType;

    void Initialize(ItemDataPtr itemData) override;
    void Initialize(ItemDataPtr itemData, ClickCallbck shortClick, ClickCallbck longClick) override;

protected:
    engine::Task<void> Start() override;
};

// Shows or hides the image's object, when the image is there.
void ShowImage(const engine::Handle<engine::Image>& image, bool value);

}  // namespace Zelk
