// The attack stick's long-press flag and weapon icon, and the two item pickers.
#include <gtest/gtest.h>

#include "SocialScreensFixture.hpp"
#include "engine/ui/EventHandlers.hpp"
#include "login/session/SessionManager.hpp"
#include "network/metadata/ResourceLoader.hpp"
#include "screens/hud/AttackJoystick.hpp"
#include "screens/items/InventoryItemSlot.hpp"
#include "screens/items/ItemPickers.hpp"
#include "ui/extension/UIExtension.hpp"

namespace {

using Zelk::Common::Controller::UIController;
using Zelk::Common::Extension::UIExtension;
using Zelk::Network::Data::ZelkItemData;
using Zelk::Screens::Hud::AttackJoystick;

// Registered in SetUp as category 1 (sword) and category 4 (bone). Stock has to be called with the
// matching category.
constexpr int kSwordType = 200;
constexpr int kBoneType = 300;

// Puts a logged-in session and two item types behind the screens fixture. Tests fill `login` and
// then build the stick or open a picker, which read their items from it.
class StickAndPickersTest : public socialtest::SocialScreensFixture {
protected:
    void SetUp() override {
        SocialScreensFixture::SetUp();
        // The session manager outlives a single test, so it is reset on both sides: here against
        // leftovers, and in TearDown so that nothing is passed on.
        SessionManager::ResetForTests();
        login = std::make_shared<Zelk::Network::Data::ZelkLoginData>();
        // The session gets the same record that `login` points to, so what a test writes there
        // later is what the screens see.
        SessionManager::Instance()->SetSession(login);
        auto* loader = &engine::GameObject::Create("Loader").AddComponent<Zelk::Common::Controller::ResourceLoader>();
        auto sword = std::make_shared<Zelk::Network::MetaData::ItemType>();
        sword->id = kSwordType;
        sword->itemCategory = 1;
        sword->thumbnailResource = "sword";
        auto bone = std::make_shared<Zelk::Network::MetaData::ItemType>();
        bone->id = kBoneType;
        bone->itemCategory = 4;
        bone->thumbnailResource = "bone";
        loader->itemTypes = {{sword, bone}};
        Zelk::RegisterItemPickerTemplates();
    }
    void TearDown() override {
        SessionManager::ResetForTests();
        SocialScreensFixture::TearDown();
    }
    static ZelkItemData Item(int64_t id, int type, int grade = 0, int level = 0) {
        ZelkItemData item;
        item.itemId = id;
        item.itemTypeId = type;
        item.amount = 1;
        item.grade = grade;
        item.level = level;
        return item;
    }
    // Replaces the whole category. Slots that are not named stay empty: items at 0, 1 and 3 with
    // six slots leave 2, 4 and 5 free.
    void Stock(int category, int maxSlots, std::initializer_list<std::pair<int, ZelkItemData>> items) {
        Rpg::Network::Data::ItemCategoryInventoryData data;
        data.maxSlotCount = maxSlots;
        for (const auto& [slot, item] : items) data.items.insert_or_assign(slot, item);
        login->inventory.insert_or_assign(category, data);
    }
    // Builds the stick under the view root and runs one frame before a test touches it. Equipment
    // has to be in `login` before this call if the first icon is to show it.
    AttackJoystick& Stick() {
        auto& stick = Zelk::Screens::Hud::BuildAttackStick(*ui.controller->ViewRoot());
        Frames(1);
        return stick;
    }
    // Offsets are taken from the centre of the background, so (0, 0) is a press without any
    // direction.
    static engine::PointerEventData At(const AttackJoystick& stick, float dx, float dy) {
        engine::PointerEventData e;
        const auto centre = stick.background->WorldPosition();
        e.position = engine::ui::V2(centre.x + dx, centre.y + dy);
        return e;
    }
    // The slots of the grid's first row.
    static std::vector<InventoryItemSlot*> FirstRow(Zelk::Scene::Play::UI::InventoryContent& grid) {
        // Looks for the row by its data index and does not rely on the order of the views. If row
        // 0 is not active the result is empty, which the callers' size check catches before they
        // index into it.
        for (auto* view : grid.scrollList->ActiveCellViews()) {
            if (view->dataIndex != 0) continue;
            std::vector<InventoryItemSlot*> slots;
            for (auto& slot : static_cast<InventoryItemCell*>(view)->rowCells) slots.push_back(slot.Get());
            return slots;
        }
        return {};
    }
    // Runs the open task to its end and then five more frames, so that the grid has its cells
    // before a test reads them. The returned handle turns false once the popup is destroyed, which
    // is how the tests see it close.
    template <class T>
    engine::Handle<T> OpenPicker(std::shared_ptr<Zelk::Common::Data::UIData> data) {
        auto task = UIExtension::Open<T>(std::move(data));
        Run(task);
        Frames(5);
        return task.Result();
    }

    std::shared_ptr<Zelk::Network::Data::ZelkLoginData> login;
};

TEST_F(StickAndPickersTest, AHeldPressSetsActiveAfterTheThresholdAndADragAtOnce) {
    auto& stick = Stick();
    auto press = At(stick, 0, 0);
    stick.OnPointerDown(press);
    EXPECT_EQ(stick.touches, 1);
    // Two frames are still within the threshold; the ten that follow take the hold past it.
    Frames(2);
    EXPECT_FALSE(stick.ActiveFlag());
    Frames(10);
    EXPECT_TRUE(stick.ActiveFlag()) << "held beyond 0.1 s";
    stick.OnPointerUp(press);
    EXPECT_FALSE(stick.ActiveFlag());

    // A short press: the pending timer goes with the release.
    stick.OnPointerDown(press);
    stick.OnPointerUp(press);
    // More frames than the hold above needed, so a timer that survived the release would have
    // fired by now.
    Frames(20);
    EXPECT_FALSE(stick.ActiveFlag());

    // A drag: active at once; the release is reported while the input still holds the drag.
    glm::vec2 atRelease{0.0f};
    // The direction is read inside the handler because it is back to zero by the time OnPointerUp
    // returns. `atRelease` must outlive the handler, which refers to it.
    auto watch = stick.OnEndDrag.Add([&] { atRelease = stick.Direction(); });
    stick.OnPointerDown(press);
    // 200 to the side of the centre along y gives exactly -1 below, so the direction is limited to
    // unit length.
    auto down = At(stick, 0, -200);
    stick.OnDrag(down);
    EXPECT_TRUE(stick.ActiveFlag());
    stick.OnPointerUp(down);
    EXPECT_FLOAT_EQ(atRelease.y, -1.0f);
    EXPECT_EQ(stick.Direction(), glm::vec2(0.0f));
    EXPECT_FALSE(stick.ActiveFlag());
}

TEST_F(StickAndPickersTest, AStickDestroyedWhileItsTimerRunsIsHarmless) {
    auto& stick = Stick();
    auto press = At(stick, 0, 0);
    stick.OnPointerDown(press);
    // The press has started the timer and no frame has run since, so it is still pending when the
    // stick goes. The 20 frames then take it past the threshold, and `stick` must not be used any
    // more.
    engine::Destroy(stick.gameObject());
    Frames(20);
    EXPECT_EQ(engine::CountObjectsOfType<AttackJoystick>(), 0);
}

TEST_F(StickAndPickersTest, TheStickShowsTheWeaponOfThePage) {
    // Slot 30000 is weapon page 0 and 30001 is page 1. The grades differ (2 and 4) because the
    // grade is the index into tierColors, so the icon and the frame colour can both be seen to
    // change.
    login->itemEquipments.insert_or_assign(30000, Item(1, kSwordType, 2, 1));
    login->itemEquipments.insert_or_assign(30001, Item(2, kSwordType, 4, 1));
    auto& stick = Stick();
    ASSERT_TRUE(stick.currentWeaponSlot->ItemData());
    EXPECT_EQ(stick.currentWeaponSlot->ItemData()->itemId, 1);
    EXPECT_EQ(stick.tierImage->color.r, stick.tierColors[2].r);
    SessionManager::Instance()->OnUpdateWeaponIndex.Raise(1);
    EXPECT_EQ(stick.currentWeaponSlot->ItemData()->itemId, 2);
    EXPECT_EQ(stick.tierImage->color.g, stick.tierColors[4].g);
    // An empty page changes nothing.
    SessionManager::Instance()->OnUpdateWeaponIndex.Raise(2);
    EXPECT_EQ(stick.currentWeaponSlot->ItemData()->itemId, 2);
}

TEST_F(StickAndPickersTest, TheSinglePickerPicksAListedItemAndCloses) {
    Stock(1, 12, {{0, Item(10, kSwordType, 0, 1)}, {1, Item(11, kSwordType, 0, 1)}});
    auto data = std::make_shared<Zelk::SelectInventoryItemData>();
    // Same id as the stocked item but level 3 instead of 1, and a record of its own. The pointer
    // comparison further down can therefore tell which of the two the slot draws.
    auto listed = std::make_shared<ZelkItemData>(Item(11, kSwordType, 0, 3));
    data->itemDatas = {listed};
    std::vector<int64_t> picked;
    data->callback = [&](Zelk::ItemDataPtr item) { picked.push_back(item->itemId); };
    auto popup = OpenPicker<Zelk::SelectInventoryItemUI>(data);
    ASSERT_TRUE(popup);
    auto slots = FirstRow(*popup->inventoryContent);
    // A row holds six slots, so the 12 stocked slots make two rows and this is the first.
    ASSERT_EQ(slots.size(), 6u);
    // The unlisted item is greyed out and its button is off; an empty slot does nothing.
    EXPECT_TRUE(slots[0]->disableImage->gameObject().ActiveSelf());
    EXPECT_FALSE(slots[0]->extendedButton->interactable());
    // Calls the click handler directly, past the button, so it is the handler itself that has to
    // ignore an empty slot.
    slots[2]->ShortClick()(*slots[2]);
    EXPECT_TRUE(picked.empty());
    EXPECT_EQ(slots[1]->ItemData(), listed) << "drawn from the list's record";
    slots[1]->ShortClick()(*slots[1]);
    EXPECT_EQ(picked, (std::vector<int64_t>{11}));
    // Closing takes some frames; the handle turns false only once the popup is gone.
    Frames(30);
    EXPECT_FALSE(popup) << "closed after the pick";
}

TEST_F(StickAndPickersTest, TheMultiPickerTogglesAndHandsBackTheSelection) {
    Stock(4, 6, {{0, Item(20, kBoneType)}, {1, Item(21, kBoneType)}, {3, Item(23, kBoneType)}});
    auto data = std::make_shared<Zelk::MultiSelectInventoryItemUIData>();
    // Copies of the inventory's records, as a screen that kept an earlier pick holds them.
    data->selectedDatas = {std::make_shared<ZelkItemData>(Item(21, kBoneType)), std::make_shared<ZelkItemData>(Item(23, kBoneType))};
    // One inner list for each time the callback runs, so a call on every toggle would show up as
    // extra entries.
    std::vector<std::vector<int64_t>> handed;
    data->callback = [&](std::vector<Zelk::ItemDataPtr> items) {
        std::vector<int64_t> ids;
        for (const auto& item : items) ids.push_back(item->itemId);
        handed.push_back(ids);
    };
    auto popup = OpenPicker<Zelk::MultiSelectInventoryItemUI>(data);
    ASSERT_TRUE(popup);
    auto& grid = *popup->inventoryContent;
    ASSERT_EQ(grid.datas.size(), 6u);
    // The index into datas is the slot number: item 23 sits in slot 3, and slot 2 is empty.
    EXPECT_TRUE(grid.datas[1].isSelected);
    EXPECT_TRUE(grid.datas[3].isSelected);
    EXPECT_FALSE(grid.datas[0].isSelected);
    // Clicking a pre-selected item unmarks it, although the grid holds the inventory's record.
    auto slots = FirstRow(grid);
    ASSERT_EQ(slots.size(), 6u);
    slots[1]->ShortClick()(*slots[1]);
    EXPECT_FALSE(grid.datas[1].isSelected);
    slots[0]->ShortClick()(*slots[0]);
    EXPECT_TRUE(grid.datas[0].isSelected);
    popup->applyBtn->onClick.Invoke();
    // The selection keeps the order of picking, not of slots: {21, 23} loses 21 and then gains 20,
    // which gives {23, 20}. A single entry shows that nothing was handed over before the apply
    // button.
    EXPECT_EQ(handed, (std::vector<std::vector<int64_t>>{{23, 20}}));
    Frames(30);
    EXPECT_FALSE(popup);
}

}  // namespace
