/*
 * Answers questions about worn items from itemEquipments, which is keyed by slot code.
 */
#include "network/records/zelk/ZelkLoginData.hpp"

#include "foundation/EquipmentData.hpp"

namespace Zelk::Network::Data {

bool ZelkLoginData::IsEquipped(int64_t itemId) const {
    // The key is a slot, not an item id, so the values are searched one by one.
    for (const auto& [slot, item] : itemEquipments) {
        if (item.itemId == itemId) return true;
    }
    return false;
}

const ZelkItemData* ZelkLoginData::EquippedWeapon() const {
    if (equipWeaponIndex < 0 || equipWeaponIndex >= static_cast<int32_t>(Zelk::EquipmentData::WeaponTypes.size())) {
        return nullptr;
    }
    const auto code = static_cast<int32_t>(Zelk::EquipmentData::WeaponTypes[static_cast<size_t>(equipWeaponIndex)]);
    const auto found = itemEquipments.find(code);
    if (found == itemEquipments.end()) return nullptr;
    // Points into itemEquipments; do not keep it across changes to that map.
    return &found->second;
}

}  // namespace Zelk::Network::Data
