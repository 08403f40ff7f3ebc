/*
 * Works out from a portal's area and the room's size which arch and effect to show and where. The
 * area's centre is compared with the room's centre in server units, and only the final position is
 * reduced to world units.
 */
#include "play/map/PortalPlacement.hpp"

#include <cstdint>

#include <fmt/format.h>

#include "play/map/MapThemeName.hpp"

namespace Zelk::Scene::Play {

std::string PortalTargetName(int targetMapTheme) {
    std::string name{MapThemeName(static_cast<Zelk::Network::MetaData::MapTheme>(targetMapTheme))};
    // Five characters take the underscore along with "TOWN".
    if (name.ends_with("TOWN")) name.resize(name.size() >= 5 ? name.size() - 5 : 0);
    return name;
}

std::optional<PortalPlacement> PlacePortal(const Zelk::Network::Data::ZelkClientPortalData& portal, int width, int height) {
    if (portal.portalLevel == -1) return std::nullopt;
    const int halfW = width / 2;
    const int halfH = height / 2;
    // Summed in 64 bits: two large coordinates of a hostile record must not overflow.
    std::int64_t cx = 0;
    std::int64_t cy = 0;
    if (portal.area) {
        cx = (std::int64_t{portal.area->startX} + portal.area->endX) / 2;
        cy = (std::int64_t{portal.area->startY} + portal.area->endY) / 2;
    }

    PortalPlacement p;
    std::string variant;
    // Height is tested first, so x picks the variant only at exactly half height. In a room 400000
    // high, a centre at y = 350000 is above 200000 and gives "_Front".
    if (cy > halfH) {
        p.side = "_Front";
        variant = " 1";
    } else if (cy < halfH) {
        p.side = "_Back";
        variant = " 1";
    } else if (cx == halfW) {
        p.side = "";
        variant = "";
    } else {
        p.side = "_Side";
        variant = "_1";
    }
    p.templatePath = fmt::format("{0}/Common/bg_Portal_{1}{2}", "Prefabs/Map", portal.portalLevel, variant);
    p.effectPath = "Prefabs/Map/Common/FX/Portal_" + PortalTargetName(portal.targetMapTheme) + p.side;
    p.mirrored = cx > halfW;
    p.doubleFxRoot = p.side == "_Front";
    // Division drops the fraction: 255000 becomes 25.
    p.x = static_cast<int>(cx / 10000);
    p.y = static_cast<int>(cy / 10000);
    return p;
}

}  // namespace Zelk::Scene::Play
