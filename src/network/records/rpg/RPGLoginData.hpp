/*
 * Holds the RPG part of a login on top of LoginData: progress, hp and mp, party, inventory,
 * equipment, visited maps, started quests and two stat maps. Fields() lists every member declared
 * here by name. GetRemainingPoint() derives its result from level and baseStatMap on each call and
 * stores nothing, so it follows changes to those two at once.
 */
#pragma once

#include <cstdint>
#include <tuple>
#include <vector>

#include "network/codec/Fields.hpp"
#include "network/codec/OrderedMap.hpp"
#include "network/records/common/LoginData.hpp"
#include "network/records/rpg/ItemCategoryInventoryData.hpp"
#include "network/records/zelk/ZelkEnums.hpp"
#include "network/records/zelk/ZelkItemData.hpp"

namespace Rpg::Network::Data {

using Zelk::Network::Field;

struct RPGLoginData : Quorlo::Network::Data::LoginData {
    int32_t level = 0;
    int32_t accExp = 0;
    int32_t startAccExp = 0;
    int32_t goalAccExp = 0;
    int32_t hp = 0;
    int32_t maxHp = 0;
    int32_t mp = 0;
    int32_t maxMp = 0;
    // The string in Fields() repeats this spelling; renaming the C++ member must leave that string
    // alone, since it is the name handed to the codec.
    int32_t joinnedPartyId = 0;
    // The key is a plain int32_t and not ItemCategory, so a lookup by that enum takes a cast.
    Zelk::Network::OrderedMap<int32_t, ItemCategoryInventoryData> inventory;
    Zelk::Network::OrderedMap<int32_t, Zelk::Network::Data::ZelkItemData> itemEquipments;
    std::vector<int32_t> visitMapIds;
    std::vector<int32_t> startedQuestIds;
    // GetRemainingPoint() reads this map and not currentStatMap, so a bonus present only in the
    // current stats doesn't reduce the unspent points.
    Zelk::Network::OrderedMap<Zelk::Network::Data::ZelkUserStat, int32_t> baseStatMap;
    Zelk::Network::OrderedMap<Zelk::Network::Data::ZelkUserStat, int32_t> currentStatMap;

    using Base = Quorlo::Network::Data::LoginData;
    static constexpr std::string_view TypeName = "Rpg.Network.Data.RPGLoginData";
    static constexpr auto Fields() {
        return std::make_tuple(Field("level", &RPGLoginData::level),
                               Field("accExp", &RPGLoginData::accExp),
                               Field("startAccExp", &RPGLoginData::startAccExp),
                               Field("goalAccExp", &RPGLoginData::goalAccExp),
                               Field("hp", &RPGLoginData::hp),
                               Field("maxHp", &RPGLoginData::maxHp),
                               Field("mp", &RPGLoginData::mp),
                               Field("maxMp", &RPGLoginData::maxMp),
                               Field("joinnedPartyId", &RPGLoginData::joinnedPartyId),
                               Field("inventory", &RPGLoginData::inventory),
                               Field("itemEquipments", &RPGLoginData::itemEquipments),
                               Field("visitMapIds", &RPGLoginData::visitMapIds),
                               Field("startedQuestIds", &RPGLoginData::startedQuestIds),
                               Field("baseStatMap", &RPGLoginData::baseStatMap),
                               Field("currentStatMap", &RPGLoginData::currentStatMap));
    }

    // Unspent stat points: five per level plus 25, minus the six primary base stats.
    int32_t GetRemainingPoint() const;
};

}  // namespace Rpg::Network::Data
