/*
 * Builds ready-to-send answer frames from fixed sample data and keeps just enough state to vary
 * them between calls. The NPC and world-map tables are rebuilt on each call and touch no members,
 * so they need no lock. The two request handlers take the mutex, because the session counter, the
 * smith's turn and the set of entered connections belong to the whole object and not to one
 * connection. An empty vector means there is nothing to send.
 */
#include "peer/server/InteractionPeer.hpp"

#include "network/RPGResponseCode.hpp"
#include "network/ZelkResponseCode.hpp"
#include "network/codec/ByteConverter.hpp"
#include "network/metadata/MapTheme.hpp"
#include "network/records/rpg/IADialogData.hpp"
#include "peer/PeerWriter.hpp"
#include "peer/server/WorldPeer.hpp"

namespace Zelk::Peer {

namespace {

using Zelk::Network::ByteConverter;
using Zelk::Network::Data::WorldmapData;
using Zelk::Network::MetaData::MapTheme;

// Gives the dialog and map records one shared serialization setting, so their bodies cannot drift
// apart.
template <class T>
std::vector<uint8_t> Body(const T& record) {
    return ByteConverter::ToByteArray(record, /*ignoreNullBit=*/true);
}

void Append(std::vector<uint8_t>& out, const std::vector<uint8_t>& frame) { out.insert(out.end(), frame.begin(), frame.end()); }

Rpg::Network::Data::ObjectRoomMemberData Npc(int32_t index, const std::string& name, int32_t x, int32_t z) {
    Rpg::Network::Data::ObjectRoomMemberData npc;
    npc.gameIndex = index;
    npc.objectTypeId = 1;
    npc.name = name;
    npc.x = x;
    npc.z = z;
    return npc;
}

// The name doubles as the texture resource, so renaming a map also changes the texture it asks
// for.
WorldmapData Node(int32_t mapId, const std::string& name, int32_t row, int32_t col, MapTheme theme) {
    WorldmapData node;
    node.mapId = mapId;
    node.mapName = name;
    node.textureResource = name;
    node.rowIndex = row;
    node.colIndex = col;
    node.mapTheme = static_cast<int32_t>(theme);
    return node;
}

}  // namespace

// Positions are in 1/10000 of a world unit: x 320000 is 32, two units from the spawn's 30, and z
// 265000 is 26.5.
std::vector<Rpg::Network::Data::ObjectRoomMemberData> InteractionPeer::Npcs() {
    // The spawn is (30, 30) world units.
    return {Npc(kGuideIndex, "Guide", 320000, 300000), Npc(kSmithIndex, "Smith", 300000, 265000)};
}

// The field must stay the first node, since FirstEntry reports whatever front() returns.
std::vector<WorldmapData> InteractionPeer::WorldMap() {
    std::vector<WorldmapData> nodes;
    auto field = Node(WorldPeer::kFieldMap, "Bone Forest", 2, 2, MapTheme::FOREST);
    field.eastPortalLevel = 0;
    field.northPortalLevel = -1;
    field.southPortalLevel = 2;
    field.westPortalLevel = -1;
    field.monsterTypeIdList = {1, 2};
    nodes.push_back(field);
    auto town = Node(WorldPeer::kTownMap, "Bonetown", 2, 3, MapTheme::FOREST_TOWN);
    town.westPortalLevel = 0;
    town.northPortalLevel = town.eastPortalLevel = town.southPortalLevel = -1;
    town.warpCost = 50;
    nodes.push_back(town);
    const char* names[] = {"Mossy Hollow", "Kibble Fields", "Old Kennel", "Bark Ridge", "Puddle Marsh", "Rusty Mine", "Fern Gate"};
    // Runs parallel to the names, and leaves out (2, 2) and (2, 3), which the field and the town
    // occupy.
    const int32_t cells[][2] = {{1, 1}, {1, 2}, {1, 3}, {2, 1}, {3, 1}, {3, 2}, {3, 3}};
    for (int i = 0; i < 7; ++i) {
        // Ids run from 3 to 9. For i = 1 this gives map 4 at (1, 2), with portal level 2 on all
        // sides and warp cost 40.
        auto node = Node(3 + i, names[i], cells[i][0], cells[i][1], MapTheme::FOREST);
        node.northPortalLevel = node.southPortalLevel = node.eastPortalLevel = node.westPortalLevel = i % 2 == 0 ? 0 : 2;
        node.warpCost = 20 * (i + 1);
        if (i == 1) node.objectTypeIdList = {53};
        if (i == 5) node.objectTypeIdList = {55};
        nodes.push_back(node);
    }
    return nodes;
}

std::vector<uint8_t> InteractionPeer::SearchTarget(const std::vector<uint8_t>& body) {
    if (body.size() < 5) return {};
    // The index is big-endian after a leading byte that is not read: 00 00 00 00 1F gives 31, the
    // Guide. Widening to unsigned first keeps the shift by 24 out of a signed int's sign bit.
    const int32_t index = static_cast<int32_t>((uint32_t{body[1]} << 24) | (uint32_t{body[2]} << 16) |
                                               (uint32_t{body[3]} << 8) | uint32_t{body[4]});
    std::lock_guard lock(mutex_);
    std::vector<uint8_t> out;
    if (index == kGuideIndex) {
        // Taken once before the loop so both dialogs carry the same session; their interaction
        // ids, 1 and 2, tell them apart.
        const int64_t session = nextSession_++;
        const char* lines[] = {"Woof! Welcome to the Bone Forest.", "The smith below can improve your gear."};
        for (int i = 0; i < 2; ++i) {
            Rpg::Network::Data::IADialogData dialog;
            dialog.targetId = kGuideIndex;
            dialog.interactionSessionId = session;
            dialog.interactionId = i + 1;
            dialog.gameIndex = kGuideIndex;
            Rpg::Network::Data::MessageData message;
            message.text = lines[i];
            message.speakerObjectTypeId = 1;
            dialog.messages.push_back(message);
            Append(out, AnswerFrame(static_cast<int32_t>(RPGResponseCode::RESPONSE_CODE_IA_DIALOG), 0, Body(dialog)));
        }
        return out;
    }
    if (index == kSmithIndex) {
        const ZelkResponseCode turns[] = {ZelkResponseCode::RESPONSE_CODE_IA_EQUIPMENT_LEVELUP,
                                          ZelkResponseCode::RESPONSE_CODE_IA_EQUIPMENT_UPGRADE,
                                          ZelkResponseCode::RESPONSE_CODE_IA_ITEM_TRANSFORM,
                                          ZelkResponseCode::RESPONSE_CODE_IA_WORLDMAP_WARP};
        // The turn is shared by all connections: calls one to three get the openers, the fourth
        // the warp list, the fifth starts over.
        const auto turn = turns[smithTurn_++ % 4];
        if (turn != ZelkResponseCode::RESPONSE_CODE_IA_WORLDMAP_WARP) return AnswerFrame(static_cast<int32_t>(turn), 0, {});
        const auto nodes = WorldMap();
        std::vector<uint8_t> list;
        for (const auto& node : nodes) Append(list, Body(node));
        // Here the second argument is the number of records packed back to back in the body, nine
        // for the full map.
        return AnswerFrame(static_cast<int32_t>(turn), static_cast<int32_t>(nodes.size()), list);
    }
    return {};
}

std::vector<uint8_t> InteractionPeer::FirstEntry(const std::string& connection) {
    std::lock_guard lock(mutex_);
    // The insert both tests and marks the connection. Names are not removed again, so a reused
    // name gets no second push.
    if (!entered_.insert(connection).second) return {};
    return AnswerFrame(static_cast<int32_t>(ZelkResponseCode::RESPONSE_CODE_UPDATE_WORLDMAP), 0, Body(WorldMap().front()));
}

}  // namespace Zelk::Peer
