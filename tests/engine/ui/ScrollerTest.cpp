/*
 * Checks a list that keeps views only for the cells in sight and reuses them as it scrolls. The
 * fixture sets up 100 items of height 50 in a 300 x 200 list and supplies them through a data
 * source, which the scroller asks for counts, sizes and filled views. A test calls ReloadData
 * first and again after changing the data, then scrolls and compares the indices of the active
 * views. Reading those indices also checks that each view shows the data of its own cell.
 */
#include "UiTestScene.hpp"

#include "engine/ui/Scroller.hpp"
#include "engine/ui/Text.hpp"

#include <set>

namespace engine::testing {
namespace {

struct Row : CellView {
    std::string shown;
    void Show(const std::string& value) { shown = value; }
};

struct Rows : IScrollerDataSource {
    std::vector<std::string> items;
    float size = 50;
    int requests = 0;

    int GetNumberOfCells(Scroller&) override { return static_cast<int>(items.size()); }
    float GetCellViewSize(Scroller&, int) override { return size; }
    CellView& GetCellView(Scroller& scroller, int dataIndex, int) override {
        ++requests;
        // The function passed in builds a new row below the content object; the scroller runs it
        // only when it has no spare "row" view to hand back.
        auto& row = scroller.GetCellView<Row>("row", [](GameObject& content) -> Row& {
            return GameObject::Create("Row", &content).AddComponent<Row>();
        });
        // Needed on each request, not just for new rows: a reused view still holds the text of the
        // cell it showed before.
        row.Show(items[dataIndex]);
        return row;
    }
};

class RecyclingScrollerTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        for (int i = 0; i < 100; ++i) rows.items.push_back("item " + std::to_string(i));
        auto& go = Element("List", nullptr, 0, 0, 300, 200);
        scroller = &go.AddComponent<Scroller>();
        // The scroller keeps a plain pointer to this fixture member, which outlives it because
        // TearDown resets the engine before the members are destroyed.
        scroller->dataSource = &rows;
    }

    std::set<int> ShownIndices() const {
        std::set<int> out;
        for (auto* view : scroller->ActiveCellViews()) {
            out.insert(view->dataIndex);
            // The cast relies on GetCellView handing out nothing but Row views.
            EXPECT_EQ(static_cast<Row*>(view)->shown, rows.items[view->dataIndex]) << "a view shows its own cell's data";
            EXPECT_TRUE(view->gameObject().ActiveSelf());
        }
        return out;
    }

    Rows rows;
    Scroller* scroller = nullptr;
};

TEST_F(RecyclingScrollerTest, OnlyVisibleCellsHaveViewsAndViewsAreReusedWhileScrolling) {
    scroller->ReloadData();
    // Four rows of 50 fill the 200 units; row 4 starts exactly at the lower edge and counts as
    // visible too.
    EXPECT_EQ(ShownIndices(), (std::set<int>{0, 1, 2, 3, 4}));
    int created = scroller->CreatedViews();
    EXPECT_LE(created, 6);

    // Steps of 37 are shorter than a row, so rows enter and leave one by one instead of the whole
    // set being replaced in a jump.
    for (float position = 0; position <= 1000; position += 37) scroller->SetScrollPosition(position);
    scroller->SetScrollPosition(1000);
    // Rows 20 to 23 fill the view from 1000 to 1200. Row 19 ends at 1000 and row 24 starts at
    // 1200, and both count because they touch its edges.
    EXPECT_EQ(ShownIndices(), (std::set<int>{19, 20, 21, 22, 23, 24}));
    EXPECT_LE(scroller->CreatedViews(), 7) << "scrolling through twenty rows reuses the first views";
    EXPECT_GT(rows.requests, 20);

    scroller->SetScrollPosition(1e9f);
    EXPECT_FLOAT_EQ(scroller->ScrollPosition(), 100 * 50 - 200) << "clamped to the end";
    EXPECT_TRUE(ShownIndices().count(99));
}

TEST_F(RecyclingScrollerTest, CellsArePlacedOneAfterAnotherFromTheTop) {
    scroller->spacing = 10;
    scroller->paddingStart = 5;
    scroller->ReloadData();
    for (auto* view : scroller->ActiveCellViews()) {
        WorldRect r = view->gameObject().GetComponent<RectTransform>()->WorldRectangle();
        // From one row to the next it is 50 + 10 = 60, and the padding comes once before the
        // first: row 2 has its top at 200 - 5 - 120 = 75.
        EXPECT_FLOAT_EQ(r.Top(), 200 - 5 - view->dataIndex * 60.0f) << view->dataIndex;
        EXPECT_FLOAT_EQ(r.h, 50);
        EXPECT_FLOAT_EQ(r.w, 300);
    }
    EXPECT_FLOAT_EQ(scroller->CellOffset(3), 5 + 3 * 60);
    // Row 10 starts at 5 + 10 * 60 = 605 while row 8 ends at 535, so with row 10 at the top, row 8
    // is out of sight.
    scroller->JumpToDataIndex(10);
    EXPECT_TRUE(ShownIndices().count(10));
    EXPECT_FALSE(ShownIndices().count(8));
}

TEST_F(RecyclingScrollerTest, ReloadWithFewerCellsRecyclesTheRest) {
    scroller->ReloadData();
    rows.items.resize(2);
    scroller->ReloadData();
    EXPECT_EQ(ShownIndices(), (std::set<int>{0, 1}));
    // Five views were active and two are still needed, which leaves at least three to recycle. The
    // two rows take 100 of 200 units, so nothing is left to scroll.
    EXPECT_GE(scroller->RecycledCount(), 3u);
    EXPECT_FLOAT_EQ(scroller->ScrollSize(), 0);
    rows.items.clear();
    scroller->ReloadData();
    EXPECT_TRUE(ShownIndices().empty());
}

TEST_F(RecyclingScrollerTest, RowsOutsideTheViewportAreNotTouched) {
    // The list spans y 100..300; its second row (rows of 150) spans y 0..150.
    scroller->gameObject().GetComponent<RectTransform>()->anchoredPosition.y = 100;
    rows.size = 150;
    // Has to come before the loop below, which adds handlers to the views that are active at that
    // moment.
    scroller->ReloadData();
    struct Tapped : Component, IPointerClickHandler {
        int* count = nullptr;
        void OnPointerClick(PointerEventData&) override { ++*count; }
    };
    int taps = 0;
    for (auto* view : scroller->ActiveCellViews()) {
        view->gameObject().AddComponent<Image>();
        view->gameObject().AddComponent<Tapped>().count = &taps;
    }
    // Both taps hit the second row's rectangle. y = 120 is also inside the list and counts, while
    // y = 50 is below its lower edge at 100 and must not.
    Tap(150, 120);
    EXPECT_EQ(taps, 1);
    Tap(150, 50);
    EXPECT_EQ(taps, 1) << "the part of the row below the viewport";
}

TEST_F(RecyclingScrollerTest, DraggingTheListScrollsIt) {
    scroller->ReloadData();
    // The list needs something to touch: a background graphic.
    scroller->gameObject().AddComponent<Image>();
    Down(150, 100);
    Move(150, 120);
    Move(150, 220);
    Up(150, 220);
    // The pointer went from y 100 to 220, and dragging up moves the list toward its end by that
    // distance.
    EXPECT_NEAR(scroller->ScrollPosition(), 120, 1e-3);
    // Updates the canvases before the active views are read. At offset 120 rows 0 and 1 have
    // passed the top, and row 3, from 150 to 200, is in view.
    Canvas::ForceUpdateCanvases();
    EXPECT_FALSE(ShownIndices().count(0));
    EXPECT_TRUE(ShownIndices().count(3));
}

}  // namespace
}  // namespace engine::testing
