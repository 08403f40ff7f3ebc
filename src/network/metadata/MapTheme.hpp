#pragma once

#include <cstdint>

namespace Zelk::Network::MetaData {

// Theme of a map, as the room record and the world map give it.
enum class MapTheme : int32_t {
    FOREST_TOWN = 0,
    FOREST = 1,
    CITY = 2,
    SNOW = 3,
    BEACH = 4,
    DESERT = 5,
    WIND = 6,
    CITY_TOWN = 7,
    SNOW_TOWN = 8,
    BEACH_TOWN = 9,
    DESERT_TOWN = 10,
    WIND_TOWN = 11,
    FACTORY = 12,
    FACTORY_TOWN = 13,
};

}  // namespace Zelk::Network::MetaData
