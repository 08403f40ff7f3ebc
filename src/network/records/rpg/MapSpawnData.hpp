/*
 * Ties a map id to what spawns there: an integer map for monsters and a plain id list for objects.
 */
#pragma once

#include <cstdint>
#include <tuple>
#include <vector>

#include "network/codec/Fields.hpp"
#include "network/codec/OrderedMap.hpp"

namespace Rpg::Network::Data {

using Zelk::Network::Field;

struct MapSpawnData {
    int32_t mapId = 0;
    Zelk::Network::OrderedMap<int32_t, int32_t> spawnMonsterMap;
    // A vector keeps its order and allows repeats, so code that needs distinct ids has to filter
    // them itself.
    std::vector<int32_t> spawnObjectTypeIdList;

    using Base = void;
    static constexpr std::string_view TypeName = "Rpg.Network.Data.MapSpawnData";
    static constexpr auto Fields() {
        return std::make_tuple(Field("mapId", &MapSpawnData::mapId),
                               Field("spawnMonsterMap", &MapSpawnData::spawnMonsterMap),
                               Field("spawnObjectTypeIdList", &MapSpawnData::spawnObjectTypeIdList));
    }
};

}  // namespace Rpg::Network::Data
