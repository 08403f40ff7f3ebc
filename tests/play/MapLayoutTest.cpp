/*
 * Checks the integer arithmetic that turns a map's size into a grid of 20-unit squares, and the
 * pieces, stretched tiles and resource paths that go with it. The grid tests build a MapGrid from
 * raw sizes in ten-thousandths of a unit, pass it to FieldPieces or StretchTile and compare exact
 * results. FieldPieces returns one flat list whose order is checked by index, so reordering its
 * output breaks these tests. The tests share no state.
 */
#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include "play/map/MapLayout.hpp"
#include "play/map/MapThemeName.hpp"

using namespace Zelk::Scene::Play;
using Zelk::Network::MetaData::MapTheme;

namespace {

// Matches the whole part name, case included. The cast to int keeps the comparisons with plain
// literals signed.
int Count(const std::vector<MapPiece>& pieces, std::string_view part) {
    return static_cast<int>(std::count_if(pieces.begin(), pieces.end(), [&](const MapPiece& p) { return p.part == part; }));
}

}  // namespace

TEST(MapLayout, HundredBySixtyField) {
    auto g = MapGrid::Of(1000000, 600000);
    EXPECT_EQ(g.W, 100);
    EXPECT_EQ(g.H, 60);
    EXPECT_EQ(g.n, 5);
    EXPECT_EQ(g.m, 3);
    // R and T are the origins of the last column and row, not the map's far edges: (5 - 1) * 20 =
    // 80 and (3 - 1) * 20 = 40.
    EXPECT_EQ(g.R, 80);
    EXPECT_EQ(g.T, 40);

    auto pieces = FieldPieces(g);
    EXPECT_EQ(Count(pieces, "Outer_Bot"), 5);
    EXPECT_EQ(Count(pieces, "Outer_Top"), 5);
    EXPECT_EQ(Count(pieces, "Outer_Left"), 3);
    EXPECT_EQ(Count(pieces, "Outer_Right"), 3);
    EXPECT_EQ(Count(pieces, "Field"), 15);
    // The 4 is the corners. Of the 35 pieces, edges fill indices 0 to 15, corners 16 to 19 and
    // field squares 20 to 34.
    EXPECT_EQ(pieces.size(), 5u + 5 + 3 + 3 + 4 + 15);

    // Order: edges, corners, then the field squares row by row.
    EXPECT_EQ(pieces[0], (MapPiece{"Outer_Bot", 0, 0}));
    EXPECT_EQ(pieces[4], (MapPiece{"Outer_Bot", 80, 0}));
    EXPECT_EQ(pieces[5], (MapPiece{"Outer_Top", 0, 40}));
    EXPECT_EQ(pieces[10], (MapPiece{"Outer_Left", 0, 0}));
    EXPECT_EQ(pieces[12], (MapPiece{"Outer_Left", 0, 40}));
    EXPECT_EQ(pieces[13], (MapPiece{"Outer_Right", 80, 0}));
    EXPECT_EQ(pieces[16], (MapPiece{"Outer_CornerLB", 0, 0}));
    EXPECT_EQ(pieces[17], (MapPiece{"Outer_CornerLT", 0, 40}));
    EXPECT_EQ(pieces[18], (MapPiece{"Outer_CornerRB", 80, 0}));
    EXPECT_EQ(pieces[19], (MapPiece{"Outer_CornerRT", 80, 40}));
    EXPECT_EQ(pieces[20], (MapPiece{"Field", 0, 0}));
    EXPECT_EQ(pieces[21], (MapPiece{"Field", 20, 0}));
    // A row holds n = 5 squares, so index 20 + 5 starts the second row at y = 20.
    EXPECT_EQ(pieces[25], (MapPiece{"Field", 0, 20}));
    EXPECT_EQ(pieces.back(), (MapPiece{"Field", 80, 40}));
}

TEST(MapLayout, TruncatesInIntegerArithmetic) {
    // 59.9999 units is 59, two rows of 20 with a remainder.
    auto g = MapGrid::Of(399999, 599999);
    // 399999 / 10000 drops to 39, and 39 / 20 to one column, which is both first and last, so R is
    // 0.
    EXPECT_EQ(g.W, 39);
    EXPECT_EQ(g.H, 59);
    EXPECT_EQ(g.n, 1);
    EXPECT_EQ(g.m, 2);
    EXPECT_EQ(g.R, 0);
    EXPECT_EQ(g.T, 20);
}

TEST(MapLayout, NarrowMapHasOnlyCorners) {
    auto g = MapGrid::Of(150000, 100000);  // 15 x 10: no column, no row
    auto pieces = FieldPieces(g);
    ASSERT_EQ(pieces.size(), 4u);
    EXPECT_EQ(pieces[0], (MapPiece{"Outer_CornerLB", 0, 0}));
    // With n = m = 0 the last column and row fall at (0 - 1) * 20 = -20, so the far corners get
    // negative coordinates while edges and field squares add nothing.
    EXPECT_EQ(pieces[1], (MapPiece{"Outer_CornerLT", 0, -20}));
    EXPECT_EQ(pieces[3], (MapPiece{"Outer_CornerRT", -20, -20}));
}

TEST(MapLayout, TileNamesTakeTheFirstMatchingTest) {
    struct Case {
        const char* name;
        TileStretch stretch;
    } cases[] = {
        {"Tile_Top", TileStretch::Top},       // "Top" before "Tile"
        {"TopLeft", TileStretch::Top},        // "Top" before "Left"
        {"Bot_Right", TileStretch::Bot},      // "Bot" before "Right"
        {"Edge_Left", TileStretch::Left},
        {"Edge_Right", TileStretch::Right},
        {"Tile", TileStretch::Tile},
        {"Grass", TileStretch::None},
        {"top", TileStretch::None},           // the tests are case-sensitive
    };
    for (const auto& c : cases) EXPECT_EQ(TileStretchFor(c.name), c.stretch) << c.name;
}

TEST(MapLayout, TileStretchForHundredBySixty) {
    auto g = MapGrid::Of(1000000, 600000);
    TileSprite s{{1, 2}, {4, 3}};
    // The top strip moves up by T and widens by R: y = 2 + 40 = 42 and width = 4 + 80 = 84, while
    // its height stays 3.
    auto top = StretchTile(TileStretch::Top, s, g);
    EXPECT_EQ(top.position, (engine::Vector2{1, 42}));
    EXPECT_EQ(top.size, (engine::Vector2{84, 3}));
    auto bot = StretchTile(TileStretch::Bot, s, g);
    EXPECT_EQ(bot.position, (engine::Vector2{1, 2}));
    EXPECT_EQ(bot.size, (engine::Vector2{84, 3}));
    auto left = StretchTile(TileStretch::Left, s, g);
    EXPECT_EQ(left.size, (engine::Vector2{4, 43}));
    auto right = StretchTile(TileStretch::Right, s, g);
    // The right strip shifts in x by R, 1 + 80 = 81, and grows in height by T, 3 + 40 = 43.
    EXPECT_EQ(right.position, (engine::Vector2{81, 2}));
    EXPECT_EQ(right.size, (engine::Vector2{4, 43}));
    auto tile = StretchTile(TileStretch::Tile, TileSprite{{0, 0}, {20, 20}}, g);
    // A 20 by 20 sprite grows by both R and T to cover the whole 100 by 60 field.
    EXPECT_EQ(tile.size, (engine::Vector2{100, 60}));
    EXPECT_EQ(tile.position, (engine::Vector2{0, 0}));
}

TEST(MapLayout, PathsAndThemes) {
    EXPECT_EQ(FieldPartPath(MapTheme::FOREST, 2, "Outer_Bot"), "Prefabs/Map/FOREST/2/Outer_Bot");
    EXPECT_EQ(TownMapPath(MapTheme::CITY_TOWN), "Prefabs/Map/CITY_TOWN/prefab_map_CITY_TOWN");
    EXPECT_EQ(FieldMapObjectName(MapTheme::SNOW), "Map_SNOW");
    EXPECT_TRUE(IsTownTheme(MapTheme::FOREST_TOWN));
    EXPECT_TRUE(IsTownTheme(MapTheme::FACTORY_TOWN));
    EXPECT_FALSE(IsTownTheme(MapTheme::FACTORY));
    // Numbers cast to the enum must still get an answer: 14 yields an empty name and -1 is not a
    // town.
    EXPECT_EQ(MapThemeName(static_cast<MapTheme>(14)), "");
    EXPECT_FALSE(IsTownTheme(static_cast<MapTheme>(-1)));
}
