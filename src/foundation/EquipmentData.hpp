#pragma once
// Mapping between client equipment slots and server equipment codes, and the weapon
// codes in weapon-page order.
//
// The mapping goes by member name: a value is turned into its member's name and that name
// is looked up in the other enumeration. A value without a member name passes through
// as the same integer (ChangeClientEquipmentType(5) gives Addon).

#include <array>

#include "foundation/EquipmentType.hpp"

namespace Zelk {

struct EquipmentData {
    // Index in this array = weapon index (weapon page).
    static constexpr std::array<ServerEquipmentType, 3> WeaponTypes = {
        ServerEquipmentType::Weapon, ServerEquipmentType::Weapon2, ServerEquipmentType::Weapon3};

    static EquipmentType ChangeClientEquipmentType(ServerEquipmentType serverEquipmentType);
    static EquipmentType ChangeClientEquipmentType(int serverEquipmentType);
    static ServerEquipmentType ChangeServerEquipmentType(EquipmentType clientEquipmentType);
    static ServerEquipmentType ChangeServerEquipmentType(int clientEquipmentType);

    // True for the three weapon codes 30000, 30001 and 30002 only.
    static bool IsWeapon(int key);
    static bool IsWeapon(ServerEquipmentType type);
};

}  // namespace Zelk
