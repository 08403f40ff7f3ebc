/*
 * Adds the map's theme, level, name and texture to the rpg room record, storing the theme as an
 * integer and offering it as a typed value through an accessor.
 */
#pragma once
// Answer record: Q 10001 COMMON_ROOMENTER_SUCCESS.

#include <cstdint>
#include <string>
#include <tuple>

#include "network/codec/Fields.hpp"
#include "network/metadata/MapTheme.hpp"
#include "network/records/rpg/RPGRoomDetailData.hpp"

namespace Zelk::Network::Data {

struct ZelkRoomDetailData : Rpg::Network::Data::RPGRoomDetailData {
    int32_t mapTheme = 0;
    int32_t themeLevel = 0;
    std::string mapName;
    std::string textureResource;

    using Base = Rpg::Network::Data::RPGRoomDetailData;
    static constexpr std::string_view TypeName = "Zelk.Network.Data.ZelkRoomDetailData";
    static constexpr auto Fields() {
        return std::make_tuple(Field("mapTheme", &ZelkRoomDetailData::mapTheme),
                               Field("themeLevel", &ZelkRoomDetailData::themeLevel),
                               Field("mapName", &ZelkRoomDetailData::mapName),
                               Field("textureResource", &ZelkRoomDetailData::textureResource));
    }

    // The cast checks no range, so callers should allow for a value they do not recognise. Inside
    // this struct MapTheme names the method, hence the fully qualified type.
    Zelk::Network::MetaData::MapTheme MapTheme() const { return static_cast<Zelk::Network::MetaData::MapTheme>(mapTheme); }
};

}  // namespace Zelk::Network::Data
