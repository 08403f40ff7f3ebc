/*
 * Describes one world map cell as a flat record: its identity, grid position, theme, warp cost,
 * portal levels, type id lists and texture name. The members are filled and read directly, and the
 * static field table gives generic code the same members by name.
 */
#pragma once
// Answer record: Z 300408 IA_WORLDMAP_WARP (list), Z 300903 WORLDMAP (list), Z 300906 UPDATE_WORLDMAP.

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "network/codec/Fields.hpp"
#include "network/records/common/ResponseData.hpp"

namespace Zelk::Network::Data {

struct WorldmapData : ::ResponseData {
    int32_t mapId = 0;
    std::string mapName;
    int32_t rowIndex = 0;
    int32_t colIndex = 0;
    int32_t mapTheme = 0;
    int32_t warpCost = 0;
    // The four portal levels are separate integers that start at 0, one for each side of the map.
    int32_t eastPortalLevel = 0;
    int32_t westPortalLevel = 0;
    int32_t northPortalLevel = 0;
    int32_t southPortalLevel = 0;
    // Both id lists and the strings are held by value, so copying a record duplicates them, and an
    // absent list is simply empty.
    std::vector<int32_t> monsterTypeIdList;
    std::vector<int32_t> objectTypeIdList;
    std::string textureResource;

    using Base = ::ResponseData;
    static constexpr std::string_view TypeName = "Zelk.Network.Data.WorldmapData";
    // Needs no record to call: the entries are pointers to members, applied later to a particular
    // WorldmapData.
    static constexpr auto Fields() {
        return std::make_tuple(Field("mapId", &WorldmapData::mapId),
                               Field("mapName", &WorldmapData::mapName),
                               Field("rowIndex", &WorldmapData::rowIndex),
                               Field("colIndex", &WorldmapData::colIndex),
                               Field("mapTheme", &WorldmapData::mapTheme),
                               Field("warpCost", &WorldmapData::warpCost),
                               Field("eastPortalLevel", &WorldmapData::eastPortalLevel),
                               Field("westPortalLevel", &WorldmapData::westPortalLevel),
                               Field("northPortalLevel", &WorldmapData::northPortalLevel),
                               Field("southPortalLevel", &WorldmapData::southPortalLevel),
                               Field("monsterTypeIdList", &WorldmapData::monsterTypeIdList),
                               Field("objectTypeIdList", &WorldmapData::objectTypeIdList),
                               Field("textureResource", &WorldmapData::textureResource));
    }
};

}  // namespace Zelk::Network::Data
