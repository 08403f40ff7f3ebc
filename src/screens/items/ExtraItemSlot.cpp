/*
 * Runs the base slot's setup, then shows either the item object or the empty-state images,
 * depending on whether the slot now holds an item.
 */
#include "screens/items/ExtraItemSlot.hpp"

namespace Zelk {

void ShowImage(const engine::Handle<engine::Image>& image, bool value) {
    if (image) image->gameObject().SetActive(value);
}

void ExtraItemSlot::Initialize(ItemDataPtr itemData) { Initialize(std::move(itemData), nullptr, nullptr); }

void ExtraItemSlot::Initialize(ItemDataPtr itemData, ClickCallbck shortCallback, ClickCallbck longCallback) {
    ItemSlot::Initialize(std::move(itemData), std::move(shortCallback), std::move(longCallback));
    // The argument has been moved from, so the test asks the slot itself.
    const bool hasItem = ItemData() != nullptr;
    SetActiveIfPresent(slotObject, hasItem);
    ShowImage(emptyInnerImg, !hasItem);
    ShowImage(itemIconType, !hasItem);
}

engine::Task<void> ExtraItemSlot::Start() {
    WireButton(extendedButton);
    return {};
}

}  // namespace Zelk
