/*
 * Gives stats and attributes separate integer codes, each written out so that reordering the lines
 * cannot change a value.
 */
#pragma once
// Wire enumerations of the player's stats and attributes (Int32 on the wire).

#include <cstdint>

namespace Zelk::Network::Data {

// Not interchangeable with ZelkUserAttribute: MAX_HP is 1 here but 2 there, so never cast one to
// the other.
enum class ZelkUserStat : int32_t {
    UNIT = 0,
    MAX_HP = 1,
    MAX_MP = 2,
    PHYSICAL_ATTACK = 3,
    MAGICAL_ATTACK = 4,
    PHYSICAL_DEFENSE = 5,
    MAGICAL_DEFENSE = 6,
    PHYSICAL_PENETRATION = 7,
    MAGICAL_PENETRATION = 8,
    ATTACK_SPEED = 9,
    HIT_STAT = 10,
    AVOID_STAT = 11,
    ATTACK_RANGE = 12,
    MINING_DEFENSE = 30000,
    INT = 31000,
    STR = 31001,
    CON = 31002,
    AGI = 31003,
    DEX = 31004,
    VIT = 31005,
    MINING_ATTACK = 31006,
    MAX_WATER = 31007,
};

// Starts at 1, which leaves 0 without a name.
enum class ZelkUserAttribute : int32_t {
    HP = 1,
    MAX_HP = 2,
    MP = 3,
    MAX_MP = 4,
    MAX_SPEED = 5,
    MONEY = 6,
    EQUIP_WEAPON_INDEX = 30001,
    ENERGY = 30002,
    MAX_ENERGY = 30003,
    ENERGYLEVEL = 30004,
};

}  // namespace Zelk::Network::Data
