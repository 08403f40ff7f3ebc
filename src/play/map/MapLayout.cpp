/*
 * Turns a room's size into a grid, the grid into an ordered list of part shifts, and a theme into
 * resource paths. MapGrid::Of comes first, since FieldPieces and StretchTile take their counts and
 * offsets from its result. All of it is computed from the arguments, and no scene object is
 * touched.
 */
#include "play/map/MapLayout.hpp"

#include <fmt/format.h>

#include "play/map/MapThemeName.hpp"

namespace Zelk::Scene::Play {

// Both divisions drop the remainder: a width of 650000 gives W = 65, n = 3 and R = 40, so the last
// 5 units get no column.
MapGrid MapGrid::Of(int width, int height) {
    MapGrid g;
    g.W = width / 10000;
    g.H = height / 10000;
    g.n = g.W / kMapCell;
    g.m = g.H / kMapCell;
    g.R = kMapCell * (g.n - 1);
    g.T = kMapCell * (g.m - 1);
    return g;
}

const std::vector<std::string_view>& MapPartNames() {
    static const std::vector<std::string_view> names = {
        "Outer_Bot",      "Outer_Top",      "Outer_Left",     "Outer_Right", "Outer_CornerLB",
        "Outer_CornerLT", "Outer_CornerRB", "Outer_CornerRT", "Tile",        "Field"};
    return names;
}

std::vector<MapPiece> FieldPieces(const MapGrid& g) {
    std::vector<MapPiece> pieces;
    if (g.W >= kMapCell) {
        for (int i = 0; i < g.n; ++i) pieces.push_back({"Outer_Bot", kMapCell * i, 0});
        for (int i = 0; i < g.n; ++i) pieces.push_back({"Outer_Top", kMapCell * i, g.T});
    }
    if (g.H >= kMapCell) {
        for (int i = 0; i < g.m; ++i) pieces.push_back({"Outer_Left", 0, kMapCell * i});
        for (int i = 0; i < g.m; ++i) pieces.push_back({"Outer_Right", g.R, kMapCell * i});
    }
    // Shifts are those of whole cells, so on a one-cell map all four corners have shift (0, 0) and
    // the part templates themselves set them apart.
    pieces.push_back({"Outer_CornerLB", 0, 0});
    pieces.push_back({"Outer_CornerLT", 0, g.T});
    pieces.push_back({"Outer_CornerRB", g.R, 0});
    pieces.push_back({"Outer_CornerRT", g.R, g.T});
    if (g.H >= kMapCell && g.W >= kMapCell) {
        for (int i = 0; i < g.m; ++i) {
            for (int j = 0; j < g.n; ++j) pieces.push_back({"Field", kMapCell * j, kMapCell * i});
        }
    }
    return pieces;
}

std::string FieldPartPath(Zelk::Network::MetaData::MapTheme theme, int themeLevel, std::string_view part) {
    return fmt::format("{0}/{1}/{2}/{3}", "Prefabs/Map", MapThemeName(theme), themeLevel, part);
}

std::string TownMapPath(Zelk::Network::MetaData::MapTheme theme) {
    return fmt::format("{0}/{1}/prefab_map_{2}", "Prefabs/Map", MapThemeName(theme), MapThemeName(theme));
}

std::string FieldMapObjectName(Zelk::Network::MetaData::MapTheme theme) {
    return fmt::format("Map_{0}", MapThemeName(theme));
}

// The test order settles names with several keys: "TopLeft" gives Top. The match is
// case-sensitive.
TileStretch TileStretchFor(std::string_view name) {
    if (name.find("Top") != std::string_view::npos) return TileStretch::Top;
    if (name.find("Bot") != std::string_view::npos) return TileStretch::Bot;
    if (name.find("Left") != std::string_view::npos) return TileStretch::Left;
    if (name.find("Right") != std::string_view::npos) return TileStretch::Right;
    if (name.find("Tile") != std::string_view::npos) return TileStretch::Tile;
    return TileStretch::None;
}

// The sprites are drawn for one cell, so an edge grows by the length of the other cells: with n =
// 3 a top strip 20 long becomes 20 + 40 = 60 and moves up by T.
TileSprite StretchTile(TileStretch stretch, TileSprite s, const MapGrid& g) {
    const auto R = static_cast<float>(g.R);
    const auto T = static_cast<float>(g.T);
    switch (stretch) {
        case TileStretch::Top:
            s.position.y += T;
            s.size.x += R;
            break;
        case TileStretch::Bot:
            s.size.x += R;
            break;
        case TileStretch::Left:
            s.size.y += T;
            break;
        case TileStretch::Right:
            s.position.x += R;
            s.size.y += T;
            break;
        case TileStretch::Tile:
            // The pattern covers the area, so it is multiplied: 20 by 20 with n = 3 and m = 2
            // becomes 60 by 40.
            s.size = {s.size.x * static_cast<float>(g.n), s.size.y * static_cast<float>(g.m)};
            break;
        case TileStretch::None:
            break;
    }
    return s;
}

}  // namespace Zelk::Scene::Play
