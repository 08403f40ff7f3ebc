// The item grid: records per slot, rows of six, the list form with and without a filter,
// selection, the kept scroll position and the equip answer's reload.
#include "ScreensTestSupport.hpp"

#include "foundation/DataNotificationManager.hpp"
#include "network/RPGResponseCode.hpp"
#include "screens/items/InventoryContent.hpp"

namespace screenstest {
namespace {

using Rpg::Network::Data::ItemCategory;
using Zelk::Scene::Play::UI::InventoryContent;
using Zelk::Scene::Play::UI::InventoryFilterData;

// Tests stock under this number and then ask the grid for ItemCategory::CONSUMABLE, so both have
// to name the same category or the expected records never show up.
constexpr int kConsumable = 0;
constexpr int kEquipment = 1;

// Builds a bare grid in code: an object with InventoryContent and a child that carries its
// Scroller. SetUp leaves the grid unfilled, so a test stocks the session's inventory first and
// calls SetData second. Results are read on two levels: the records in datas, one per slot, and
// the row views the scroller has live, six slots to a row.
class InventoryContentTest : public ScreensFixture {
protected:
    void SetUp() override {
        ScreensFixture::SetUp();
        auto& go = engine::GameObject::Create("Grid", &canvas_->gameObject());
        auto& listGo = engine::GameObject::Create("List", &go);
        auto& rt = listGo.AddComponent<engine::RectTransform>();
        // Both anchors sit on one point, so sizeDelta is the list's real size and the viewport
        // height is exactly viewportHeight_, whatever the canvas measures.
        rt.anchorMin = rt.anchorMax = engine::Vector2(0, 0);
        rt.pivot = engine::Vector2(0, 0);
        rt.sizeDelta = engine::Vector2(940, viewportHeight_);
        auto& scroller = listGo.AddComponent<engine::Scroller>();
        grid_ = &go.AddComponent<InventoryContent>();
        // Has to be set before a test's first SetData, which shows its rows through this scroller.
        grid_->scrollList = scroller;
    }
    // The row views shown, by row index.
    std::map<int, InventoryItemCell*> Rows() const {
        // Holds live views only. A row scrolled out of view is missing, and rows[i] for it would
        // insert a null pointer, so tests check the size before they index.
        std::map<int, InventoryItemCell*> rows;
        for (auto* view : grid_->scrollList->ActiveCellViews()) rows[view->dataIndex] = static_cast<InventoryItemCell*>(view);
        return rows;
    }
    static int ShownSlots(const InventoryItemCell& row) {
        int n = 0;
        for (const auto& slot : row.rowCells) n += slot->gameObject().ActiveSelf() ? 1 : 0;
        return n;
    }
    std::vector<int64_t> RecordIds() const {
        // An empty slot still has a record, reported here as -1, so the ids also show the position
        // of every gap.
        std::vector<int64_t> ids;
        for (const auto& record : grid_->datas) ids.push_back(record.itemData ? record.itemData->itemId : -1);
        return ids;
    }

    // SetUp reads this, so a derived fixture has to change it before it calls the base SetUp. The
    // tallest grid in this fixture's own tests is 5 rows of 140, 700 in all, so at 2000 every row
    // has a view.
    float viewportHeight_ = 2000;
    InventoryContent* grid_ = nullptr;
};

TEST_F(InventoryContentTest, RowsAreSlotsDividedBySixRoundedUp) {
    // The slot count sets the rows, not the items held: 30 slots with 7 items still give 5 full
    // rows. 13 slots need 3 rows, the last showing 13 - 12 = 1 slot, and 0 slots give no row at
    // all.
    struct Case {
        int maxSlots, items, rows, lastRowShown;
    } cases[] = {{30, 7, 5, 6}, {13, 13, 3, 1}, {6, 0, 1, 6}, {0, 0, 0, 0}};
    for (const auto& c : cases) {
        MakeCategory(kConsumable, c.maxSlots);
        for (int i = 0; i < c.items; ++i) Stock(kConsumable, i, *Item(i + 1, kPotion, i + 1));
        grid_->SetData(ItemCategory::CONSUMABLE, nullptr, nullptr, std::nullopt, true);
        EXPECT_EQ(static_cast<int>(grid_->datas.size()), c.maxSlots);
        EXPECT_EQ(grid_->GetNumberOfCells(*grid_->scrollList), c.rows);
        auto rows = Rows();
        // Ends the test on a wrong count, as the lookup of the last row below would otherwise
        // dereference a null view.
        ASSERT_EQ(static_cast<int>(rows.size()), c.rows) << c.maxSlots;
        if (c.rows > 0) {
            EXPECT_EQ(ShownSlots(*rows[c.rows - 1]), c.lastRowShown) << c.maxSlots;
        }
        EXPECT_FLOAT_EQ(grid_->GetCellViewSize(*grid_->scrollList, 0), 140);
    }
}

TEST_F(InventoryContentTest, CategoryFormFillsEverySlotInOrder) {
    MakeCategory(kConsumable, 8);
    // Slot 5 is stocked before slot 1, so the expected ids show that a record's place comes from
    // its slot and not from the order of stocking.
    Stock(kConsumable, 5, *Item(55, kPotion, 4));
    Stock(kConsumable, 1, *Item(11, kPotion, 2));
    int clicked = 0;
    grid_->SetData(ItemCategory::CONSUMABLE, [&](Zelk::ItemSlot&) { ++clicked; }, nullptr, std::nullopt, true);
    EXPECT_EQ(RecordIds(), (std::vector<int64_t>{-1, 11, -1, -1, -1, 55, -1, -1}));
    for (const auto& record : grid_->datas) {
        EXPECT_FALSE(record.disable);
        EXPECT_FALSE(record.isSelected);
        EXPECT_FLOAT_EQ(record.spacing, 16);
    }
    auto rows = Rows();
    // Record 5 is in row 5 / 6 = 0 at column 5 % 6 = 5, the last slot of the first row.
    auto& slot = *rows[0]->rowCells[5];
    EXPECT_EQ(slot.ItemData()->itemId, 55);
    EXPECT_EQ(slot.itemAmountText->text(), "4");
    // Calls the slot's stored handler directly, which shows that the callback given to SetData
    // reached the cell.
    slot.ShortClick()(slot);
    EXPECT_EQ(clicked, 1);
}

TEST_F(InventoryContentTest, ListFormGreysUnlistedItemsAndDrawsListedOnesFromTheList) {
    MakeCategory(kEquipment, 12);
    Stock(kEquipment, 2, *Item(2, kSword, 1, 1));
    Stock(kEquipment, 9, *Item(9, kSword, 1, 1));
    Stock(kEquipment, 4, *Item(4, kSword, 1, 1));
    auto listed9 = Item(9, kSword, 1, 5);  // a copy with another level
    auto listed2 = Item(2, kSword, 1, 1);
    auto nowhere = Item(77, kSword, 1, 1);  // in no slot: never shown
    // The list names 9 before 2 while the slots hold 2 before 9. The expected ids keep the slot
    // order in every case.
    const std::vector<Zelk::ItemDataPtr> list{listed9, nowhere, listed2};

    // Without a filter, and with {true, -1}, all 12 slots keep their place and item 4, stocked but
    // not listed, is greyed. With {false, 7} the gaps and the unlisted item drop out and two
    // records remain. Empty slots are never greyed.
    struct Case {
        std::optional<InventoryFilterData> filter;
        std::vector<int64_t> ids;
        std::vector<bool> disabled;
    } cases[] = {
        {std::nullopt, {-1, -1, 2, -1, 4, -1, -1, -1, -1, 9, -1, -1},
         {false, false, false, false, true, false, false, false, false, false, false, false}},
        {InventoryFilterData{true, -1}, {-1, -1, 2, -1, 4, -1, -1, -1, -1, 9, -1, -1},
         {false, false, false, false, true, false, false, false, false, false, false, false}},
        {InventoryFilterData{false, 7}, {2, 9}, {false, false}},
    };
    // The shortened case has to stay last: the checks after the loop read its two records, where
    // index 1 is item 9.
    for (const auto& c : cases) {
        grid_->SetData(list, nullptr, nullptr, c.filter, true);
        EXPECT_EQ(RecordIds(), c.ids);
        std::vector<bool> disabled;
        for (const auto& record : grid_->datas) disabled.push_back(record.disable);
        EXPECT_EQ(disabled, c.disabled);
    }
    EXPECT_EQ(grid_->datas[1].itemData, listed9) << "a listed item is drawn from the list's record";
    auto rows = Rows();
    // The stocked item 9 has level 1 and the listed copy level 5, so a "5" can only come from the
    // list.
    EXPECT_EQ(rows[0]->rowCells[1]->equipmentLevelText->text(), "5");
    EXPECT_EQ(ShownSlots(*rows[0]), 2);

    // Greying exists only in the full form, so the grid is filled again without a filter before
    // the slot views are checked.
    grid_->SetData(list, nullptr, nullptr, std::nullopt, true);
    rows = Rows();
    EXPECT_TRUE(rows[0]->rowCells[4]->disableImage->gameObject().ActiveSelf());
    EXPECT_FALSE(rows[0]->rowCells[4]->extendedButton->interactable()) << "a greyed-out slot cannot be clicked";
    EXPECT_TRUE(rows[0]->rowCells[2]->extendedButton->interactable());
}

TEST_F(InventoryContentTest, SelectMarksOnlyTheFirstRecordHoldingTheIdUntilTheNextSetData) {
    MakeCategory(kConsumable, 6);
    Stock(kConsumable, 1, *Item(5, kPotion));
    // Two slots share id 5 on purpose: marking has to stop at the first match, slot 1, and leave
    // slot 3 alone.
    Stock(kConsumable, 3, *Item(5, kPotion));
    grid_->SetData(ItemCategory::CONSUMABLE, nullptr, nullptr, std::nullopt, true);
    // An id that no record holds marks nothing and is no error.
    grid_->Select(404, true);
    for (const auto& record : grid_->datas) EXPECT_FALSE(record.isSelected);
    grid_->Select(5, true);
    EXPECT_TRUE(grid_->datas[1].isSelected);
    EXPECT_FALSE(grid_->datas[3].isSelected);
    // No SetData runs between Select and these checks, so Select itself has to bring the mark to
    // the visible slots.
    auto rows = Rows();
    EXPECT_TRUE(rows[0]->rowCells[1]->selectedObject->ActiveSelf());
    EXPECT_FALSE(rows[0]->rowCells[3]->selectedObject->ActiveSelf());
    grid_->SetData(ItemCategory::CONSUMABLE, nullptr, nullptr, std::nullopt, false);
    EXPECT_FALSE(grid_->datas[1].isSelected) << "selection marks live in the records";
}

TEST_F(InventoryContentTest, MissingCategoryGivesAnEmptyGrid) {
    grid_->SetData(ItemCategory::ETC, nullptr, nullptr, std::nullopt, true);
    EXPECT_TRUE(grid_->datas.empty());
    EXPECT_EQ(grid_->GetNumberOfCells(*grid_->scrollList), 0);
    // SetData also has to cope with having no session, not just with a session that lacks the
    // category.
    SessionManager::Instance()->SetSession(nullptr);
    grid_->SetData(ItemCategory::CONSUMABLE, nullptr, nullptr, std::nullopt, true);
    EXPECT_TRUE(grid_->datas.empty());
}

class InventoryContentScrollTest : public InventoryContentTest {
protected:
    void SetUp() override {
        // Must come before the base SetUp, which sizes the list from it.
        viewportHeight_ = 300;
        InventoryContentTest::SetUp();
        MakeCategory(kConsumable, 60);  // 10 rows of 140 in a 300 view
        // Every second slot is filled with id i + 1, so the ids are odd and item 21 sits in slot
        // 20.
        for (int i = 0; i < 60; i += 2) Stock(kConsumable, i, *Item(i + 1, kPotion));
        grid_->SetData(ItemCategory::CONSUMABLE, nullptr, nullptr, std::nullopt, true);
    }
};

// The last argument of SetData decides the position: false redraws in place, true returns to the
// start. Select keeps the position as well.
TEST_F(InventoryContentScrollTest, SelectAndRedrawKeepThePositionAndTheEquipAnswerGoesBackToTheStart) {
    auto& list = *grid_->scrollList;
    // Without any distance to scroll, the later checks for position 0 would hold without proving
    // anything.
    ASSERT_GT(list.ScrollSize(), 0);
    list.SetScrollPosition(500);
    grid_->Select(21, true);
    EXPECT_NEAR(list.ScrollPosition(), 500, 0.5);
    grid_->SetData(ItemCategory::CONSUMABLE, nullptr, nullptr, std::nullopt, false);
    EXPECT_NEAR(list.ScrollPosition(), 500, 0.5);
    grid_->SetData(ItemCategory::CONSUMABLE, nullptr, nullptr, std::nullopt, true);
    EXPECT_NEAR(list.ScrollPosition(), 0, 0.5);

    // Moves away from the start again, so that the jump back caused by the answer can be seen.
    list.SetScrollPosition(600);
    // The grid is reached only through the notification manager, keyed by the response code. The
    // list is empty, so the reload can't depend on its contents.
    Quorlo::Common::DataNotificationManager<std::vector<Quorlo::Network::Data::Int64ResponseData>>::GetInstance()->Notify(
        static_cast<int>(RPGResponseCode::RESPONSE_CODE_EQUIP_ITEM_SUCCESS),
        std::make_shared<std::vector<Quorlo::Network::Data::Int64ResponseData>>());
    engine::Engine::Tick(0.02);
    EXPECT_NEAR(list.ScrollPosition(), 0, 0.5);
    // A view of 300 touches at most 4 rows of 140, for example 10 + 140 + 140 + 10. More than 5
    // created views would mean that rows are not being reused while scrolling.
    EXPECT_LE(list.CreatedViews(), 5) << "only the visible rows have views";
}

TEST_F(InventoryContentScrollTest, DestroyedGridNoLongerHearsTheEquipAnswer) {
    engine::Destroy(grid_->gameObject());
    // Lets the destruction take effect before the answer goes out.
    engine::Engine::Tick(0.02);
    Quorlo::Common::DataNotificationManager<std::vector<Quorlo::Network::Data::Int64ResponseData>>::GetInstance()->Notify(
        static_cast<int>(RPGResponseCode::RESPONSE_CODE_EQUIP_ITEM_SUCCESS),
        std::make_shared<std::vector<Quorlo::Network::Data::Int64ResponseData>>());
    engine::Engine::Tick(0.02);
    // There is no value to compare: the test passes by getting here, after an answer and a frame
    // without the grid.
    SUCCEED();
}

}  // namespace
}  // namespace screenstest
