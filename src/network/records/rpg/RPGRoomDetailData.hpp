/*
 * Gives the contents of a room in one record: the map id, separate lists of monsters, objects,
 * items, attacks, interactive areas and portals, and the map's width and height. The lists hold
 * their elements by value and start empty. Width and height stay in server units, and MapSize()
 * converts them.
 */
#pragma once

#include <cstdint>
#include <tuple>
#include <utility>
#include <vector>

#include "network/codec/Fields.hpp"
#include "network/records/common/RoomDetailData.hpp"
#include "network/records/rpg/AttackRoomMemberData.hpp"
#include "network/records/rpg/InteractiveAreaData.hpp"
#include "network/records/rpg/ItemRoomMemberData.hpp"
#include "network/records/rpg/MonsterRoomMemberData.hpp"
#include "network/records/rpg/ObjectRoomMemberData.hpp"
#include "network/records/zelk/ZelkClientPortalData.hpp"

namespace Rpg::Network::Data {

using Zelk::Network::Field;

struct RPGRoomDetailData : Quorlo::Network::Data::RoomDetailData {
    int32_t mapId = 0;
    std::vector<MonsterRoomMemberData> monsterList;
    std::vector<ObjectRoomMemberData> objectList;
    // Items report Position() in server units and objects in world units, so code that places both
    // has to scale only the items.
    std::vector<ItemRoomMemberData> itemList;
    std::vector<AttackRoomMemberData> attackList;
    std::vector<InteractiveAreaData> interactiveAreas;
    std::vector<Zelk::Network::Data::ZelkClientPortalData> portals;
    // MapSize() divides as integers, so 129999 becomes 12 and 9999 becomes 0.
    // ObjectRoomMemberData::Position() uses the same factor but keeps the fraction, so an object
    // at 12.5 can lie beyond the truncated edge.
    int32_t width = 0;
    int32_t height = 0;

    using Base = Quorlo::Network::Data::RoomDetailData;
    static constexpr std::string_view TypeName = "Rpg.Network.Data.RPGRoomDetailData";
    static constexpr auto Fields() {
        return std::make_tuple(Field("mapId", &RPGRoomDetailData::mapId),
                               Field("monsterList", &RPGRoomDetailData::monsterList),
                               Field("objectList", &RPGRoomDetailData::objectList),
                               Field("itemList", &RPGRoomDetailData::itemList),
                               Field("attackList", &RPGRoomDetailData::attackList),
                               Field("interactiveAreas", &RPGRoomDetailData::interactiveAreas),
                               Field("portals", &RPGRoomDetailData::portals),
                               Field("width", &RPGRoomDetailData::width),
                               Field("height", &RPGRoomDetailData::height));
    }

    // The map's size in whole world units, each truncated toward zero.
    std::pair<int32_t, int32_t> MapSize() const { return {width / 10000, height / 10000}; }
};

}  // namespace Rpg::Network::Data
