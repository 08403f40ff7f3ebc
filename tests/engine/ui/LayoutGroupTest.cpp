/*
 * Checks where the vertical, horizontal and grid groups put their children, by comparing world
 * rectangles with values worked out by hand. Each test builds a container, adds the group, sets
 * its options and then adds the children; the positions are read only after a layout pass. That
 * pass is run by SetLayoutNow inside Rects, or by the canvas update in the last test. World y
 * points up, so rows stacked from the top have falling y values.
 */
#include "UiTestScene.hpp"

#include "engine/ui/GridLayoutGroup.hpp"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.hpp"

namespace engine::testing {
namespace {

class LayoutGroupTest : public UiTest {
protected:
    // World rectangles of the group's children after layout.
    static std::vector<WorldRect> Rects(LayoutGroup& group) {
        // Runs the layout at once, since the rectangles read below would otherwise still be the
        // ones the children were created with.
        group.SetLayoutNow();
        std::vector<WorldRect> out;
        // Inactive children are included, so an index into the result is the sibling index. Each
        // child needs a RectTransform, because the pointer is used unchecked.
        for (auto* child : group.gameObject().Children()) out.push_back(child->GetComponent<RectTransform>()->WorldRectangle());
        return out;
    }
    static void ExpectRect(const WorldRect& r, float x, float y, float w, float h) {
        EXPECT_FLOAT_EQ(r.x, x);
        EXPECT_FLOAT_EQ(r.y, y);
        EXPECT_FLOAT_EQ(r.w, w);
        EXPECT_FLOAT_EQ(r.h, h);
    }
};

TEST_F(LayoutGroupTest, VerticalGroupStacksChildrenFromTheTopWithPaddingAndSpacing) {
    auto& panel = Element("Panel", nullptr, 0, 0, 200, 300);
    auto& group = panel.AddComponent<VerticalLayoutGroup>();
    // The third value is the top padding: A starts 20 below the panel's upper edge, which puts its
    // lower edge at 300 - 20 - 40 = 240.
    group.padding = {10, 10, 20, 0};
    group.spacing = 5;
    group.childForceExpandHeight = false;
    group.childForceExpandWidth = false;
    Element("A", &panel, 0, 0, 50, 40);
    Element("B", &panel, 0, 0, 80, 60);
    auto& hidden = Element("Hidden", &panel, 0, 0, 50, 50);
    hidden.SetActive(false);
    Element("C", &panel, 0, 0, 50, 10);
    auto rects = Rects(group);
    ExpectRect(rects[0], 10, 300 - 20 - 40, 50, 40);
    ExpectRect(rects[1], 10, 300 - 20 - 40 - 5 - 60, 80, 60);
    // The inactive child takes no room.
    ExpectRect(rects[3], 10, 300 - 20 - 40 - 5 - 60 - 5 - 10, 50, 10);
}

TEST_F(LayoutGroupTest, HorizontalGroupControllingSizeSharesTheWidth) {
    auto& bar = Element("Bar", nullptr, 0, 0, 310, 50);
    auto& group = bar.AddComponent<HorizontalLayoutGroup>();
    group.spacing = 5;
    group.childControlWidth = true;
    group.childControlHeight = true;
    group.childForceExpandWidth = true;
    group.childForceExpandHeight = true;
    Element("A", &bar, 0, 0, 0, 0);
    Element("B", &bar, 0, 0, 0, 0);
    auto rects = Rects(group);
    // The children have no size of their own, so the group gives each one half of what the spacing
    // leaves: (310 - 5) / 2 = 152.5. B starts at 152.5 + 5 = 157.5.
    ExpectRect(rects[0], 0, 0, 152.5f, 50);
    ExpectRect(rects[1], 157.5f, 0, 152.5f, 50);
}

TEST_F(LayoutGroupTest, HorizontalGroupCentresAFixedSizeRow) {
    auto& bar = Element("Bar", nullptr, 0, 0, 300, 100);
    auto& group = bar.AddComponent<HorizontalLayoutGroup>();
    group.childAlignment = TextAnchor::MiddleCenter;
    group.childForceExpandWidth = false;
    group.childForceExpandHeight = false;
    group.spacing = 10;
    Element("A", &bar, 0, 0, 40, 20);
    Element("B", &bar, 0, 0, 60, 40);
    auto rects = Rects(group);
    // The row is 40 + 10 + 60 = 110 wide, so it starts at (300 - 110) / 2 = 95 and B at 95 + 40 +
    // 10 = 145. Height is centred per child, not per row: (100 - 20) / 2 = 40 for A and (100 - 40)
    // / 2 = 30 for B.
    ExpectRect(rects[0], 95, 40, 40, 20);
    ExpectRect(rects[1], 145, 30, 60, 40);
}

TEST_F(LayoutGroupTest, GridWithAFixedColumnCountFillsRowsLeftToRight) {
    auto& grid = Element("Grid", nullptr, 0, 0, 1000, 600);
    auto& layout = grid.AddComponent<GridLayoutGroup>();
    layout.constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    layout.constraintCount = 3;
    layout.padding = {20, 20, 0, 0};
    layout.spacing = Vector2(10, 10);
    layout.cellSize = Vector2(313.33f, 100);
    for (int i = 0; i < 5; ++i) Element("Cell" + std::to_string(i), &grid, 0, 0, 1, 1);
    auto rects = Rects(layout);
    // A column step is 313.33 + 10 = 323.33. The first row's lower edge is at 600 - 100 = 500 and
    // the next one is 100 + 10 lower, at 390.
    ExpectRect(rects[0], 20, 500, 313.33f, 100);
    ExpectRect(rects[1], 20 + 323.33f, 500, 313.33f, 100);
    ExpectRect(rects[2], 20 + 2 * 323.33f, 500, 313.33f, 100);
    ExpectRect(rects[3], 20, 390, 313.33f, 100);
    ExpectRect(rects[4], 20 + 323.33f, 390, 313.33f, 100);
    // The pair is columns, then rows: five cells in three columns need two rows.
    EXPECT_EQ(layout.GridSize(5), std::make_pair(3, 2));
}

TEST_F(LayoutGroupTest, FlexibleGridFitsAsManyColumnsAsTheWidthHolds) {
    auto& grid = Element("Grid", nullptr, 0, 0, 230, 300);
    auto& layout = grid.AddComponent<GridLayoutGroup>();
    layout.cellSize = Vector2(50, 50);
    layout.spacing = Vector2(10, 0);
    // Four columns take 4 x 50 + 3 x 10 = 230.
    EXPECT_EQ(layout.GridSize(7), std::make_pair(4, 2));
    // One unit less no longer holds the fourth column, and seven cells in three columns need three
    // rows. Going back to 230 shows that an exact fit counts and that the result follows the
    // current size.
    grid.GetComponent<RectTransform>()->sizeDelta.x = 229;
    EXPECT_EQ(layout.GridSize(7), std::make_pair(3, 3));
    grid.GetComponent<RectTransform>()->sizeDelta.x = 230;
    EXPECT_EQ(layout.GridSize(7), std::make_pair(4, 2));
}

TEST_F(LayoutGroupTest, LayoutRunsBeforeDrawingWithoutAnExplicitCall) {
    auto& panel = Element("Panel", nullptr, 0, 0, 100, 100);
    panel.AddComponent<VerticalLayoutGroup>().childForceExpandHeight = false;
    // Starts away from its final place, so the check below fails if no layout runs. The group
    // moves it to the upper left corner, at y = 100 - 20 = 80.
    auto& child = Element("A", &panel, 33, 33, 20, 20);
    Canvas::ForceUpdateCanvases();
    ExpectRect(child.GetComponent<RectTransform>()->WorldRectangle(), 0, 80, 20, 20);
}

}  // namespace
}  // namespace engine::testing
