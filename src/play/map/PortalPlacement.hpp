#pragma once
// Where a portal of the room record stands and which templates show it: the portal's side of
// the map picks its template variant and the suffix of its effect, a portal right of the
// centre is mirrored, and its position is its area's centre in whole world units.

#include <optional>
#include <string>

#include "network/records/zelk/ZelkClientPortalData.hpp"

namespace Zelk::Scene::Play {

struct PortalPlacement {
    std::string templatePath;  // "Prefabs/Map/Common/bg_Portal_<level><variant>"
    std::string effectPath;    // "Prefabs/Map/Common/FX/Portal_<target><side>"
    std::string side;          // "_Front", "_Back", "_Side" or empty
    bool mirrored = false;     // local scale (-1, 1, 1)
    bool doubleFxRoot = false; // the "FXRoot" offset is doubled ("_Front")
    int x = 0;                 // whole world units
    int y = 0;
};

// Nothing for a record with portal level -1. `width` and `height` are the room's, in server
// units. A record without an area counts as centred on (0, 0).
std::optional<PortalPlacement> PlacePortal(const Zelk::Network::Data::ZelkClientPortalData& portal, int width, int height);

// The target theme's name with a trailing "_TOWN" cut off ("FOREST_TOWN" -> "FOREST").
std::string PortalTargetName(int targetMapTheme);

}  // namespace Zelk::Scene::Play
