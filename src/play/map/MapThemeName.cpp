/*
 * Turns a theme's number into its name by table lookup, and tells towns from fields by that name's
 * ending.
 */
#include "play/map/MapThemeName.hpp"

#include <array>

namespace Zelk::Scene::Play {

std::string_view MapThemeName(Zelk::Network::MetaData::MapTheme theme) {
    // The index is the enumerator's value, so the order here must follow the enumeration.
    static constexpr std::array<std::string_view, 14> names = {
        "FOREST_TOWN", "FOREST", "CITY", "SNOW", "BEACH", "DESERT", "WIND",
        "CITY_TOWN", "SNOW_TOWN", "BEACH_TOWN", "DESERT_TOWN", "WIND_TOWN", "FACTORY", "FACTORY_TOWN"};
    auto index = static_cast<int>(theme);
    if (index < 0 || index >= static_cast<int>(names.size())) return {};
    return names[static_cast<std::size_t>(index)];
}

// An unknown theme has an empty name and so counts as no town.
bool IsTownTheme(Zelk::Network::MetaData::MapTheme theme) { return MapThemeName(theme).ends_with("TOWN"); }

}  // namespace Zelk::Scene::Play
