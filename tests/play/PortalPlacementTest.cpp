/*
 * Checks how a portal record becomes a placement on a map of given size: prefab path, effect path,
 * mirroring, doubled effect root and whole-unit position. The Portal helper builds a record from
 * two corners, and PlacePortal returns an optional result that is empty for level -1. Where the
 * centre of the area lies relative to the map centre selects the side suffix, while the target
 * number selects the name inside the effect path.
 */
#include <memory>

#include <gtest/gtest.h>

#include "play/map/PortalPlacement.hpp"

using namespace Zelk::Scene::Play;
using Zelk::Network::Data::ZelkClientPortalData;

namespace {

// A 100 x 60 map: centre (500000, 300000) in server units.
constexpr int kWidth = 1000000;
constexpr int kHeight = 600000;

// The corners are in server units, 10000 to one scene unit. Each call allocates its own area, so
// no two records share one.
ZelkClientPortalData Portal(int level, int sx, int sy, int ex, int ey, int target) {
    ZelkClientPortalData p;
    p.portalLevel = level;
    p.area = std::make_shared<Rpg::Network::Data::AreaData>();
    p.area->startX = sx;
    p.area->startY = sy;
    p.area->endX = ex;
    p.area->endY = ey;
    p.targetMapTheme = target;
    return p;
}

}  // namespace

// A portal off to the left or right gets the _Side effect, one above _Front and one below _Back.
// Mirroring needs a centre strictly right of the map centre: "below" averages 480000 and 530000 to
// 505000, just past 500000, so it is mirrored, although x still truncates to 50.
TEST(PortalPlacement, Table) {
    struct Case {
        const char* what;
        ZelkClientPortalData portal;
        const char* templatePath;
        const char* effectPath;
        bool mirrored;
        bool doubled;
        int x, y;
    } cases[] = {
        {"centre", Portal(1, 480000, 280000, 520000, 320000, 0), "Prefabs/Map/Common/bg_Portal_1",
         "Prefabs/Map/Common/FX/Portal_FOREST", false, false, 50, 30},
        {"right on the centre line", Portal(2, 960000, 280000, 1000000, 320000, 1), "Prefabs/Map/Common/bg_Portal_2_1",
         "Prefabs/Map/Common/FX/Portal_FOREST_Side", true, false, 98, 30},
        {"left on the centre line", Portal(2, 0, 280000, 40000, 320000, 7), "Prefabs/Map/Common/bg_Portal_2_1",
         "Prefabs/Map/Common/FX/Portal_CITY_Side", false, false, 2, 30},
        {"above", Portal(1, 480000, 560000, 520000, 600000, 13), "Prefabs/Map/Common/bg_Portal_1 1",
         "Prefabs/Map/Common/FX/Portal_FACTORY_Front", false, true, 50, 58},
        {"below", Portal(3, 480000, 0, 530000, 40000, 4), "Prefabs/Map/Common/bg_Portal_3 1",
         "Prefabs/Map/Common/FX/Portal_BEACH_Back", true, false, 50, 2},
    };
    for (const auto& c : cases) {
        auto p = PlacePortal(c.portal, kWidth, kHeight);
        // Stops the whole table at the first missing result, because the lines after it
        // dereference the optional.
        ASSERT_TRUE(p.has_value()) << c.what;
        EXPECT_EQ(p->templatePath, c.templatePath) << c.what;
        EXPECT_EQ(p->effectPath, c.effectPath) << c.what;
        EXPECT_EQ(p->mirrored, c.mirrored) << c.what;
        EXPECT_EQ(p->doubleFxRoot, c.doubled) << c.what;
        EXPECT_EQ(p->x, c.x) << c.what;
        EXPECT_EQ(p->y, c.y) << c.what;
    }
}

TEST(PortalPlacement, LevelMinusOneMakesNoPortal) {
    EXPECT_FALSE(PlacePortal(Portal(-1, 0, 0, 10, 10, 0), kWidth, kHeight).has_value());
    EXPECT_TRUE(PlacePortal(Portal(0, 0, 0, 10, 10, 0), kWidth, kHeight).has_value());
}

TEST(PortalPlacement, PositionIsInWholeUnits) {
    // Centre (515000, 125000): 51.5 and 12.5 units truncate to 51 and 12.
    auto p = PlacePortal(Portal(1, 510000, 120000, 520000, 130000, 1), kWidth, kHeight);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->x, 51);
    EXPECT_EQ(p->y, 12);
    EXPECT_TRUE(p->mirrored);
}

TEST(PortalPlacement, HostileCoordinatesDoNotOverflow) {
    // Start plus end is 4294967294, which does not fit in 32 bits. The centre must still come out
    // as 2147483647, and dividing by 10000 truncates it to 214748.
    auto p = PlacePortal(Portal(1, 2147483647, 2147483647, 2147483647, 2147483647, 1), kWidth, kHeight);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->x, 214748);
    EXPECT_EQ(p->side, "_Front");
}

TEST(PortalPlacement, TargetNameCutsTown) {
    EXPECT_EQ(PortalTargetName(0), "FOREST");
    EXPECT_EQ(PortalTargetName(11), "WIND");
    EXPECT_EQ(PortalTargetName(12), "FACTORY");
    // A number without a name gives an empty string.
    EXPECT_EQ(PortalTargetName(99), "");
}
