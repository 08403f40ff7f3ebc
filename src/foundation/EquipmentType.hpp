#pragma once
// The client's equipment slots and the server's equipment codes.

#include <cstdint>

namespace Zelk {

enum class EquipmentType : int32_t {
    Dog = 0,
    Weapon = 1,
    Body = 2,
    Arm = 3,
    Leg = 4,
    Addon = 5,
    Weapon2 = 6,
    Weapon3 = 7,
};

enum class ServerEquipmentType : int32_t {
    Dog = 29999,
    Weapon = 30000,
    Weapon2 = 30001,
    Weapon3 = 30002,
    Body = 30003,
    Arm = 30004,
    Leg = 30005,
    Addon = 30006,
};

}  // namespace Zelk
