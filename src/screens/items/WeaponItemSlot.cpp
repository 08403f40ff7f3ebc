/*
 * Extends the plain item slot with a highlight for the current weapon page; the one-argument
 * Initialize forwards to the full one without callbacks.
 */
#include "screens/items/WeaponItemSlot.hpp"

#include "login/session/SessionManager.hpp"
#include "screens/items/ExtraItemSlot.hpp"

namespace Zelk {

void WeaponItemSlot::Initialize(ItemDataPtr itemData) { Initialize(std::move(itemData), nullptr, nullptr); }

void WeaponItemSlot::Initialize(ItemDataPtr itemData, ClickCallbck shortCallback, ClickCallbck longCallback) {
    ItemSlot::Initialize(std::move(itemData), std::move(shortCallback), std::move(longCallback));
    // The page is compared only at this moment, so moving the highlight after a page change takes
    // another Initialize.
    ShowImage(activeBGImg, slotNumber == SessionManager::Instance()->EquipWeaponIndex());
    if (ItemData()) SetActiveIfPresent(slotObject, true);
}

engine::Task<void> WeaponItemSlot::Start() {
    WireButton(extendedButton);
    return {};
}

}  // namespace Zelk
