#pragma once
// The enumerator names of map themes, as resource paths spell them.

#include <string_view>

#include "network/metadata/MapTheme.hpp"

namespace Zelk::Scene::Play {

// "FOREST_TOWN", "FOREST", ...; empty text for a value outside the enumeration.
std::string_view MapThemeName(Zelk::Network::MetaData::MapTheme theme);
// The theme's name ends with "TOWN": its ground is one ready-made scene.
bool IsTownTheme(Zelk::Network::MetaData::MapTheme theme);

}  // namespace Zelk::Scene::Play
