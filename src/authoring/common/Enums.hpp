/*
 * Fixes the numbers behind the authoring tool's choices; it holds no logic. The values are written
 * out, so moving an enumerator does not change its number. The same number means different things
 * in different enumerations, and a scoped enum does not convert without a cast, which keeps them
 * apart until one is stored as a plain integer. The table list also serves EnumFunc as an array
 * index, so its numbering is tied to that array.
 */
#pragma once
// The enumerations of the authoring tool (every one a 32-bit integer).

#include <cstdint>

namespace ZelkEditor::Common::Enums {

// Neighbouring values are a quarter turn apart and opposites differ by 2, as with Up = 1 and Down
// = 3.
enum class Direction : int32_t { Right = 0, Up = 1, Left = 2, Down = 3 };

enum class CliffCompositeType : int32_t {
    Center = 0,
    ConvexCorner = 1,
    ConcaveCorner = 2,
    Edge = 3,
    GroundCorner = 4,
    GroundEdge = 5,
};

enum class TileType : int32_t { None = 0, Portal = 1, Spawner = 2, MonsterSpawner = 3, Interaction = 4 };

enum class InteractionTileType : int32_t { Static = 0, Renge = 1, Area = 2 };

// Keys of the editor's own encrypted settings.
enum class PlayerPrefsKey : int32_t { EditorName = 0 };

// The values are consecutive, not single bits, so they cannot be combined: CENTER | LEFT is 1 | 2
// = 3, which is RIGHT.
enum class CameraMoveFlag : int32_t { NONE = 0, CENTER = 1, LEFT = 2, RIGHT = 3, FOWARD = 4, BACK = 5 };

// The names and numbers here agree with those of StatCoef, which has further entries; a change to
// one has to be made in both to keep them matching.
enum class MonsterStat : int32_t {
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
    MINING_DEFENSE = 30000,
};

enum class Operator : int32_t { ADD = 0, SUBTRACT = 1, MULTIPLY = 2, DIVIDE = 3, MODULO = 4 };

enum class MonsterTribe : int32_t {
    NONE = 0,
    DRAGON = 1,
    LIQUID = 2,
    GHOST = 3,
    BIRD = 4,
    STONE = 5,
    BEAST = 6,
    INSECT = 7,
    FISH = 8,
    PLANT = 9,
    DEVIL = 10,
    REPTILE = 11,
};

enum class MonsterElement : int32_t {
    NONE = 0,
    FIRE = 1,
    WATER = 2,
    GROUND = 3,
    WIND = 4,
    GRASS = 5,
    STEEL = 6,
    ELECTRIC = 7,
    ICE = 8,
    MAGIC = 9,
    POWER = 10,
    LIGHT = 11,
    DARK = 12,
    POSION = 13,
};

// Numbering starts at 1, so a zero-initialized value names no size.
enum class MonsterSize : int32_t { S = 1, SM = 2, M = 3, ML = 4, L = 5 };

enum class MonsterMaterial : int32_t {
    NONE = 0,
    STIFF = 1,
    SQUAMA = 2,
    LEATHER = 3,
    FEATHER = 4,
    FUR = 5,
    LEAF = 6,
    HORN = 7,
};

enum class RoomType : int32_t { NORMAL = 1, DUNGEON = 2 };

enum class ItemMaterials : int32_t { COPPER = 13, IRON = 14, GOLD = 15, SILVER = 16 };

enum class ItemAttribute : int32_t {
    WEAPON = 30000,
    WEAPON2 = 30001,
    WEAPON3 = 30002,
    BODY = 30003,
    ARM = 30004,
    LEG = 30005,
    ADDON = 30006,
};

enum class AttackApplyType : int32_t { PHYSICAL = 1, MAGICAL = 2, MINING = 3 };

// Who speaks a message (not the protocol's message kind of the same name).
enum class MessageType : int32_t { PLAYER = 0, NPC = 1, SYSTEM = 2 };

enum class CompareType : int32_t { EQ = 0, NEQ = 1, GT = 2, GE = 3, LT = 4, LE = 5 };

enum class PriceType : int32_t { MONEY = 0, CASH = 1 };

enum class GradeType : int32_t { NORMAL = 0, RARE = 1, UNIQUE = 2, EPIC = 3, LEGEND = 4, MYTHIC = 5 };

enum class Emotion : int32_t {
    NORMAL = 0,
    LAUGH = 1,
    CRY = 2,
    FROWN = 3,
    SIGH = 4,
    SURPRISED = 5,
    AGREE = 6,
    ANGRY = 7,
    SLEEPY = 8,
};

enum class AttackBasePosition : int32_t { CASTER = 0, TARGET = 1, ROOT = 2, PREV_SIBLING = 3, PARENT_TARGET = 4 };

enum class AttackDeriveType : int32_t { SAMETIME = 0, CHAIN = 1, INTERVAL = 2 };

// Same names and numbers as AttackDeriveType, but a separate type, so the compiler rejects one
// where the other is expected.
enum class AttackSequentialType : int32_t { SAMETIME = 0, CHAIN = 1, INTERVAL = 2 };

enum class StatCoef : int32_t {
    UINT = 0,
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

// Numbered independently of StatCoef: STR is 0 here and 31001 there, so converting between them
// needs a mapping by name, not a cast.
enum class BuffProperty : int32_t { STR = 0, INT = 1, CON = 2, AGI = 3, DEX = 4, VIT = 5, MAX_SPEED = 6 };

// The sixteen tables of the authoring tool.
enum class MetaDataTables : int32_t {
    // The values run from 0 without a gap because EnumFunc indexes its rows with them; Shop = 13
    // finds the row "shop".
    MonsterType = 0,
    Quest = 1,
    ObjectType = 2,
    RPGValue = 3,
    ItemEffect = 4,
    Codition = 5,
    Interaction = 6,
    ItemType = 7,
    ActionType = 8,
    SkillType = 9,
    AttackType = 10,
    Map = 11,
    Text = 12,
    Shop = 13,
    Shop_Item = 14,
    BuffType = 15,
};

// OtherEditorOpen stores this value in the same integer field as a table's value, where
// InteractionTree and MonsterType are both 0; the opening type beside it tells them apart.
enum class MetaDataHelperEditor : int32_t { InteractionTree = 0 };

enum class DataListShowType : int32_t { List = 0, Tree = 1 };

}  // namespace ZelkEditor::Common::Enums
