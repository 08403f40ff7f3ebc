#pragma once
// Wire enumerations of the RPG records (Int32 on the wire). A value without a name
// decodes into its field unchanged.

#include <cstdint>

namespace Rpg::Network::Data {

enum class ItemCategory : int32_t {
    NONE = -1,
    CONSUMABLE = 0,
    EQUIPMENT = 1,
    QUEST = 2,
    EVENT = 3,
    ETC = 4,
    MONEY = 5,
    ENERGY = 30000,
};

enum class ItemProperty : int32_t {
    MAX_HP = 1,
    MAX_MP = 2,
    PHYSICAL_ATTACK = 3,
    MAGICAL_ATTACK = 4,
    MAGICAL_DEFENSE = 5,
    PHYSICAL_DEFENSE = 6,
    PHYSICAL_PENETRATION = 7,
    MAGICAL_PENETRATION = 8,
    ATTACK_RANGE = 9,
    ATTACK_SPEED = 10,
    INT = 30001,
    CON = 30002,
    STR = 30003,
    AGI = 30004,
    DEX = 30005,
    VIT = 30006,
    MINING_POWER = 30007,
    LEVEL = 30008,
    EXP = 30009,
    MAX_EXP = 30010,
    MIN_EXP = 30011,
    SECURITY_LEVEL = 30012,
    MAX_WATER = 30013,
    PRE_DELAY = 30014,
    POST_DELAY = 30015,
};

enum class NPCJob : int32_t {
    NONE = 1,
    GUARD = 2,
    ALCHEMIST = 3,
    ENGINEER = 4,
    MERCHANT = 5,
    SUPPLY = 6,
};

enum class ChooseIconType : int32_t {
    NONE = 0,
    DIALOG = 1,
    QUEST_START = 2,
    QUEST_PROGRESS = 3,
    QUEST_FINISH = 4,
    SHOP_BUY = 5,
    SHOP_SELL = 6,
    EXIT = 7,
};

enum class SpeakerType : int32_t {
    PLAYER = 0,
    NPC = 1,
    SYSTEM = 2,
};

enum class MessageType : int32_t {
    NORMAL = 0,
    SHOUT = 1,
    SILENT = 2,
};

// Declared beside MessageData, whose `emotion` stays a plain Int32.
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

enum class QuestDetailStatus : int32_t {
    STATUS_STARTED = 1,
    STATUS_FINISHED = 2,
};

enum class QuestMarkerStatus : int32_t {
    STATUS_NOTHING = 0,
    STATUS_START = 1,
    STATUS_PROGRESS = 2,
    STATUS_FINISH = 3,
};

enum class PriceType : int32_t {
    PRICE_TYPE_MONEY = 0,
    PRICE_TYPE_CASH = 1,
};

// Customisation part codes: the server's numbers, with no names on the client.
enum class ZelkUserCustomizePart : int32_t {};

}  // namespace Rpg::Network::Data
