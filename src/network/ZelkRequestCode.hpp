#pragma once
// Requests of the Zelk family: weapons, world map, equipment level-up and reforge, item material meta-data.
// On the wire only the Int32 value travels.

#include <cstdint>

#include "network/CodeName.hpp"

enum class ZelkRequestCode : int32_t {
    REQUEST_CODE_WEAPON_USE = 300010,
    REQUEST_CODE_CHANGE_WEAPON = 3003003,
    REQUEST_CODE_WORLDMAP = 300611,
    REQUEST_CODE_WORLDMAP_WARP = 300612,
    REQUEST_CODE_META_ITEMMATERIAL = 300609,
    REQUEST_CODE_EQUIPMENT_LEVELUP = 301400,
    REQUEST_CODE_EQUIPMENT_UPGRADE = 301401,
    REQUEST_CODE_EQUIPMENT_LEVELUP_EXPECT = 301402,
    REQUEST_CODE_EQUIPMENT_UPGRADE_EXPECT = 301403,
    REQUEST_CODE_TRANSFORM_ITEM = 301404,
};

namespace Zelk::Network {

// The enumerators of `ZelkRequestCode` in declaration order.
inline constexpr CodeName kZelkRequestCodeNames[] = {
    {"REQUEST_CODE_WEAPON_USE", 300010},
    {"REQUEST_CODE_CHANGE_WEAPON", 3003003},
    {"REQUEST_CODE_WORLDMAP", 300611},
    {"REQUEST_CODE_WORLDMAP_WARP", 300612},
    {"REQUEST_CODE_META_ITEMMATERIAL", 300609},
    {"REQUEST_CODE_EQUIPMENT_LEVELUP", 301400},
    {"REQUEST_CODE_EQUIPMENT_UPGRADE", 301401},
    {"REQUEST_CODE_EQUIPMENT_LEVELUP_EXPECT", 301402},
    {"REQUEST_CODE_EQUIPMENT_UPGRADE_EXPECT", 301403},
    {"REQUEST_CODE_TRANSFORM_ITEM", 301404},
};

}  // namespace Zelk::Network
