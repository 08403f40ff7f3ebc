#pragma once
// The arithmetic of a field map: the map is laid out in squares of 20 world units, with edge
// pieces along its four sides, a corner piece at each corner, a field square per cell, and one
// tile set whose named sprites are stretched over the whole map.

#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.hpp"
#include "network/metadata/MapTheme.hpp"

namespace Zelk::Scene::Play {

struct MapGrid {
    int W = 0;  // width in whole world units
    int H = 0;  // height in whole world units
    int n = 0;  // columns of 20 units
    int m = 0;  // rows of 20 units
    int R = 0;  // x of the last column, 20 (n - 1)
    int T = 0;  // y of the last row, 20 (m - 1)

    // From the room record's width and height in server units (ten-thousandths of a unit),
    // all in integer arithmetic.
    static MapGrid Of(int width, int height);
};

// One instance of a map part and its shift from the template position.
struct MapPiece {
    std::string_view part;  // "Outer_Bot", ...
    int x = 0;
    int y = 0;
    friend bool operator==(const MapPiece&, const MapPiece&) = default;
};

inline constexpr int kMapCell = 20;

// The ten part names of a theme folder, in the order they are loaded.
const std::vector<std::string_view>& MapPartNames();

// The edge, corner and field pieces in the order they are made: bottom and top edges column
// by column, left and right edges row by row, the four corners, then the field squares (rows
// outermost). The tile set is not among them (it is made once, unshifted, last).
std::vector<MapPiece> FieldPieces(const MapGrid& grid);

// "Prefabs/Map/<theme>/<level>/<part>".
std::string FieldPartPath(Zelk::Network::MetaData::MapTheme theme, int themeLevel, std::string_view part);
// "Prefabs/Map/<theme>/prefab_map_<theme>".
std::string TownMapPath(Zelk::Network::MetaData::MapTheme theme);
// "Map_<theme>".
std::string FieldMapObjectName(Zelk::Network::MetaData::MapTheme theme);

// How a sprite of the tile set is stretched, chosen by the first test its object's name
// passes: contains "Top", "Bot", "Left", "Right", "Tile"; none: left alone.
enum class TileStretch { None, Top, Bot, Left, Right, Tile };
TileStretch TileStretchFor(std::string_view objectName);

// A tile-set sprite's local position and drawn size.
struct TileSprite {
    engine::Vector2 position;
    engine::Vector2 size;
};
TileSprite StretchTile(TileStretch stretch, TileSprite sprite, const MapGrid& grid);

}  // namespace Zelk::Scene::Play
