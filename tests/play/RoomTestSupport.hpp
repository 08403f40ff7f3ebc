/*
 * Builds the small records that the room and push tests send: moves, users, monsters, an empty
 * room and the type tables. User and Monster each wrap a Move, Room supplies the frame whose lists
 * the tests fill, and InstallMetaData has to run before a room is pushed so that type ids can be
 * resolved.
 */
#pragma once
// Records of a small room for the room and push tests.

#include <memory>

#include "network/metadata/AttackType.hpp"
#include "network/metadata/MonsterType.hpp"
#include "network/metadata/ResourceLoader.hpp"
#include "network/records/zelk/ZelkRoomDetailData.hpp"

namespace playtest {

namespace D = Rpg::Network::Data;
using Zelk::Network::Data::ZelkRoomDetailData;
using Zelk::Network::Data::ZelkUserRoomMemberData;

// Positions and velocities are in server units: 20000 means 2 in the scene. The velocity defaults
// to zero, a member standing still.
inline std::shared_ptr<D::MoveData> Move(int index, int x, int z, int vx = 0, int vz = 0) {
    auto m = std::make_shared<D::MoveData>();
    m->playerIndex = index;
    m->baseX = x;
    m->baseZ = z;
    m->moveX = vx;
    m->moveZ = vz;
    return m;
}

inline ZelkUserRoomMemberData User(int index, const std::string& name, int x = 0, int z = 0) {
    ZelkUserRoomMemberData u;
    u.gameIndex = index;
    // Kept different from the index, so mixing the two up shows: user 2 has id 1002.
    u.id = 1000 + index;
    u.name = name;
    u.hp = u.maxHp = 100;
    u.move = Move(index, x, z);
    return u;
}

inline D::MonsterRoomMemberData Monster(int index, int type, int x = 0, int z = 0) {
    D::MonsterRoomMemberData m;
    m.gameIndex = index;
    m.monsterTypeId = type;
    m.hp = m.maxHp = 50;
    m.move = Move(index, x, z);
    return m;
}

// Room `mapId` whose own index is `myIndex`.
inline std::shared_ptr<ZelkRoomDetailData> Room(int mapId, int myIndex) {
    auto room = std::make_shared<ZelkRoomDetailData>();
    room->mapId = mapId;
    room->myIndex = myIndex;
    room->width = 1000000;
    room->height = 600000;
    return room;
}

// Meta-data: monster type 1 is ordinary, 2 a boss; attack type 7 is ranged, 8 is not.
inline void InstallMetaData() {
    auto& loader = engine::GameObject::Create("Loader").AddComponent<Zelk::Common::Controller::ResourceLoader>();
    auto ordinary = std::make_shared<Zelk::Network::MetaData::MonsterType>();
    ordinary->id = 1;
    auto boss = std::make_shared<Zelk::Network::MetaData::MonsterType>();
    boss->id = 2;
    boss->boss = true;
    loader.monsterTypes.emplace({ordinary, boss});
    auto ranged = std::make_shared<Zelk::Network::MetaData::AttackTypeRanged>();
    ranged->id = 7;
    auto melee = std::make_shared<Zelk::Network::MetaData::AttackType>();
    melee->id = 8;
    // The braced list needs one element type, so the ranged entry is cast to its base pointer. The
    // object itself stays an AttackTypeRanged.
    loader.attackTypes.emplace({std::static_pointer_cast<Zelk::Network::MetaData::AttackType>(ranged), melee});
}

}  // namespace playtest
