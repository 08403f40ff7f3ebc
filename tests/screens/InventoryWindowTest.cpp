// The inventory window: the tab shown first, the new flags cleared on leaving a tab, on a click
// and on closing, the equipped slots after an equip answer and a weapon-page change, the
// refill after an inventory push, and which detail a click opens.
#include "ItemScreensFixture.hpp"
#include "foundation/DataNotificationManager.hpp"
#include "play/character/CharacterRenderTexture.hpp"
#include "play/character/CharacterTemplates.hpp"
#include "screens/items/EquipmentInfoUI.hpp"
#include "screens/items/InventoryUI.hpp"
#include "screens/items/ItemInfoUI.hpp"
#include "screens/items/WeaponItemSlot.hpp"
#include "ui/extension/UIExtension.hpp"

namespace screenstest {
namespace {

using Category = Rpg::Network::Data::ItemCategory;
using Int64List = std::vector<Quorlo::Network::Data::Int64ResponseData>;

// These numbers index both the session's inventory and the window's tabObjects, so Badge(w, kEtc)
// and Held(kEtc, 0) speak of the same category.
constexpr int kConsumable = 0;
constexpr int kEquipment = 1;
constexpr int kEtc = 4;
constexpr int kBodyType = 1201;
constexpr int kGunType = 1101;

// Opens the real window over a session with two new consumables, two equipment items of which only
// the gun is equipped, an empty category 2 and one item in kEtc. Tests change the session
// directly, then switch tabs, click slots or raise the events the window listens to, and compare
// the session's flags with what the window shows.
class InventoryWindowTest : public ItemScreensFixture {
protected:
    void SetUp() override {
        ItemScreensFixture::SetUp();
        Zelk::Scene::Play::RegisterCharacterTemplates();
        Zelk::ItemTemplates::RegisterEquipmentTemplates();
        Zelk::ItemTemplates::RegisterInventoryTemplates();
        for (int id : {kBodyType, kGunType}) {
            auto t = std::make_shared<Zelk::Network::MetaData::ItemType>();
            t->id = id;
            t->itemCategory = 1;
            // The attribute is the equip position: the same numbers key itemEquipments and come as
            // the second value of an equip answer.
            t->itemAttributes = {id == kBodyType ? 30003 : 30000};
            loader_->itemTypes->push_back(t);
        }
        auto potion = Item(7, kPotion, 5);
        potion->isNew = true;
        potion->slotId = 0;
        Stock(kConsumable, 0, *potion);
        auto grenade = Item(8, kGrenade, 2);
        grenade->slotId = 1;
        grenade->isNew = true;
        Stock(kConsumable, 1, *grenade);
        // The new flag exists on two levels, item and category, and both are set by hand here. The
        // badge stands for the category.
        login_->inventory.at(kConsumable).isNew = true;
        body_ = Item(40, kBodyType, 1, 2);
        body_->slotId = 0;
        gun_ = Item(41, kGunType, 1, 3);
        // The grenade also has slot 1, in another category. That clash lets the equipped-slot test
        // notice a flag cleared in the wrong category.
        gun_->slotId = 1;
        Stock(kEquipment, 0, *body_, 50);
        Stock(kEquipment, 1, *gun_, 50);
        // Twelve slots and no items, which the QUEST tab shows as "0/12".
        MakeCategory(2, 12);
        auto pebble = Item(9, kPotion, 4);
        Stock(kEtc, 0, *pebble, 12);
        // Equips the gun only. The body item stays in the inventory, so its equipped slot starts
        // out empty.
        login_->itemEquipments.insert_or_assign(30000, *gun_);
        login_->money = 1234567;
        login_->level = 7;
    }
    InventoryUI& Open() {
        auto opening = Zelk::Common::Extension::UIExtension::Open<InventoryUI>(std::make_shared<InventoryUIData>());
        Run(opening);
        Frames(2);
        // Kept beside the returned reference because the handle turns false once the window is
        // destroyed, while the reference must not be used after that.
        window_ = opening.Result();
        return *window_;
    }
    bool Badge(InventoryUI& w, int i) const { return w.tabObjects[static_cast<std::size_t>(i)]->newIconObject->ActiveSelf(); }
    bool Selected(InventoryUI& w, int i) const { return w.tabObjects[static_cast<std::size_t>(i)]->activeObject->ActiveSelf(); }
    const ZelkItemData& Held(int category, int slot) const { return login_->inventory.at(category).items.at(slot); }
    // Returns 0 for an empty slot, which works because no item in these tests has id 0.
    static int64_t SlotItem(InventoryUI& w, int i) {
        const auto& item = w.equippedSlots[static_cast<std::size_t>(i)]->ItemData();
        return item ? item->itemId : 0;
    }
    // Sends the values as one list, in the order item id, then equip position. Tests also pass
    // lists that are too short or name an unknown position.
    static void Answer(std::vector<int64_t> values) {
        auto list = std::make_shared<Int64List>();
        for (auto v : values) {
            Quorlo::Network::Data::Int64ResponseData d;
            d.value = v;
            list->push_back(d);
        }
        Quorlo::Common::DataNotificationManager<Int64List>::GetInstance()->Notify(100301, list);
    }

    std::shared_ptr<ZelkItemData> body_, gun_;
    engine::Handle<InventoryUI> window_;
};

TEST_F(InventoryWindowTest, OpensOnEquipmentWithItsCountAndTheHeader) {
    auto& w = Open();
    EXPECT_EQ(w.currentCategory, Category::EQUIPMENT);
    EXPECT_TRUE(Selected(w, kEquipment));
    EXPECT_FALSE(Selected(w, kConsumable));
    EXPECT_EQ(w.amountText->text(), "2/50");
    EXPECT_EQ(w.moneyText->text(), "1,234,567");
    EXPECT_EQ(w.levelText->text(), "7");
    EXPECT_TRUE(Badge(w, kConsumable)) << "no other tab's flag changes";
    EXPECT_TRUE(login_->inventory.at(kConsumable).isNew);
    EXPECT_FALSE(w.tabObjects[3]) << "EVENT has no tab";
    // Position 30000 is shown in slot 0. The body item is owned but not equipped, so slot 1 is
    // empty.
    EXPECT_EQ(SlotItem(w, 0), 41);
    EXPECT_EQ(SlotItem(w, 1), 0);
    EXPECT_EQ(w.inventoryContent->datas.size(), 50u);
    ASSERT_TRUE(w.characterRenderTexture);
    EXPECT_TRUE(engine::RenderTexture::IsKey(w.characterImage->sprite));
}

TEST_F(InventoryWindowTest, LeavingANewTabClearsItAndLeavingAnotherChangesNothing) {
    auto& w = Open();
    w.SwitchCategory(Category::CONSUMABLE);
    EXPECT_TRUE(Held(kConsumable, 0).isNew) << "entering a tab clears nothing";
    // Clearing happens on the way out of a tab and covers the category flag, the badge and each
    // item in it.
    w.SwitchCategory(Category::ETC);
    EXPECT_FALSE(login_->inventory.at(kConsumable).isNew);
    EXPECT_FALSE(Badge(w, kConsumable));
    EXPECT_FALSE(Held(kConsumable, 0).isNew);
    EXPECT_FALSE(Held(kConsumable, 1).isNew);
    EXPECT_EQ(w.amountText->text(), "1/12");
    login_->inventory.at(kEtc).items.at(0).isNew = true;  // not flagged as a category: left alone
    // Leaving a tab whose category flag is off skips its items, so the item's own flag survives.
    w.SwitchCategory(Category::QUEST);
    EXPECT_TRUE(Held(kEtc, 0).isNew);
    EXPECT_EQ(w.amountText->text(), "0/12");
}

TEST_F(InventoryWindowTest, ClickingTheLastNewItemHidesTheBadgeAndOneOfTwoKeepsIt) {
    auto& w = Open();
    w.SwitchCategory(Category::CONSUMABLE);
    Frames(2);
    // Looks the slot up afresh for each use instead of keeping a reference, since a click may
    // redraw the rows. It sees live row views only and throws when none shows the item.
    auto slotOf = [&w](int64_t id) -> Zelk::ItemSlot& {
        for (auto* view : w.inventoryContent->scrollList->ActiveCellViews()) {
            for (auto& slot : static_cast<InventoryItemCell*>(view)->rowCells) {
                if (slot->ItemData() && slot->ItemData()->itemId == id) return *slot;
            }
        }
        throw std::runtime_error("no slot shows the item");
    };
    w.OnClick(slotOf(7));
    EXPECT_FALSE(Held(kConsumable, 0).isNew);
    // The grenade is still new, so the category keeps its badge. The click on item 8 removes the
    // last new item, and with it the badge and the category flag.
    EXPECT_TRUE(Badge(w, kConsumable));
    EXPECT_FALSE(slotOf(7).newNoticeObject->ActiveSelf());
    w.OnClick(slotOf(8));
    EXPECT_FALSE(Badge(w, kConsumable));
    EXPECT_FALSE(login_->inventory.at(kConsumable).isNew);
    Frames(30);
    EXPECT_TRUE(engine::FindFirstObjectOfType<ItemInfoUI>() != nullptr) << "a consumable opens the item detail";
}

TEST_F(InventoryWindowTest, AnEquippedSlotClickClearsTheItemInItsOwnCategoryAndOpensTheEquipmentDetail) {
    login_->inventory.at(kEquipment).items.at(1).isNew = true;
    login_->inventory.at(kEquipment).isNew = true;
    auto& w = Open();
    w.SwitchCategory(Category::CONSUMABLE);  // the equipment tab is not shown; its flags were cleared on leaving
    // The flags set before Open were lost when the window left its first tab, so they are set
    // again for the click to clear.
    login_->inventory.at(kEquipment).items.at(1).isNew = true;
    login_->inventory.at(kEquipment).isNew = true;
    // The gun's own record says slot 1; the consumable in slot 1 of the tab shown stays new.
    w.OnClick(*w.equippedSlots[0]);
    EXPECT_FALSE(Held(kEquipment, 1).isNew);
    // The gun was the only new equipment item, so the category flag goes with it although another
    // tab is shown.
    EXPECT_FALSE(login_->inventory.at(kEquipment).isNew);
    EXPECT_TRUE(Held(kConsumable, 1).isNew);
    Frames(30);
    auto* detail = engine::FindFirstObjectOfType<EquipmentInfoUI>();
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->data->itemData->itemId, 41);
}

TEST_F(InventoryWindowTest, EquipAnswersFillTheirSlotAndBadAnswersAreIgnored) {
    auto& w = Open();
    // The second value picks the slot: 30003 fills slot 1 and, further down, 30002 fills slot 6.
    Answer({40, 30003});
    EXPECT_EQ(SlotItem(w, 1), 40);
    EXPECT_FALSE(w.equippedSlots[1]->equipIconObject->ActiveSelf());
    Answer({-1, 30003});
    EXPECT_EQ(SlotItem(w, 1), 0) << "no equipment item has the id: an unequip";
    Answer({41, 30002});
    EXPECT_EQ(SlotItem(w, 6), 41);
    // 29999 belongs to no slot and the next list lacks its position. Neither may change a slot, so
    // slot 0 still holds the gun and slot 1 stays empty.
    Answer({40, 29999});
    Answer({40});
    EXPECT_EQ(SlotItem(w, 0), 41);
    EXPECT_EQ(SlotItem(w, 1), 0);
}

TEST_F(InventoryWindowTest, AWeaponPageChangeRefillsTheWeaponSlotsOnly) {
    auto& w = Open();
    // The session gets the body item as well, so an empty slot 1 below shows that the page change
    // did not read that position.
    login_->itemEquipments.insert_or_assign(30003, *body_);
    login_->itemEquipments.insert_or_assign(30001, *gun_);
    // Together with the line above, this moves the gun from position 30000 to 30001, which is slot
    // 5. Slot 0 has to be emptied, not just slot 5 filled.
    login_->itemEquipments.erase(30000);
    login_->equipWeaponIndex = 1;
    // The checks follow without a frame between, so the handler has to refill the slots during
    // Raise.
    SessionManager::Instance()->OnUpdateWeaponIndex.Raise(1);
    EXPECT_EQ(SlotItem(w, 0), 0);
    EXPECT_EQ(SlotItem(w, 5), 41);
    EXPECT_EQ(SlotItem(w, 1), 0) << "the body slot waits for its own answer";
    EXPECT_TRUE(static_cast<Zelk::WeaponItemSlot*>(w.equippedSlots[5].Get())->activeBGImg->gameObject().ActiveSelf());
}

TEST_F(InventoryWindowTest, APushRefillsTheShownTabAndClosingClearsItsNewFlags) {
    auto& w = Open();
    w.SwitchCategory(Category::ETC);
    Stock(kEtc, 1, *Item(10, kPotion, 1), 12);
    // The pushed list is empty, yet the count rises to 2: the window refills from the session and
    // not from the event's items.
    SessionManager::Instance()->OnUpdateItems.Raise({});
    EXPECT_EQ(w.amountText->text(), "2/12");
    EXPECT_EQ(w.inventoryContent->datas.size(), 12u);
    // Closing counts as leaving the shown tab, so both levels of the flag are set again to see
    // them cleared.
    login_->inventory.at(kEtc).isNew = true;
    login_->inventory.at(kEtc).items.at(1).isNew = true;
    // Copied before closing, because the window's own member can't be read once the window is
    // gone.
    engine::Handle<CharacterRenderTexture> stage = w.characterRenderTexture;
    auto closing = w.Close();
    Run(closing);
    Frames(30);
    EXPECT_FALSE(login_->inventory.at(kEtc).isNew);
    EXPECT_FALSE(Held(kEtc, 1).isNew);
    EXPECT_FALSE(window_);
    EXPECT_FALSE(stage) << "the render object dies with the window";
}

TEST_F(InventoryWindowTest, ATabbedCategoryTheSessionLacksShowsEmpty) {
    login_->inventory.erase(2);
    auto& w = Open();
    w.SwitchCategory(Category::QUEST);
    // Without the category there is no slot count either, so both numbers fall back to 0 and the
    // grid has no records.
    EXPECT_EQ(w.amountText->text(), "0/0");
    EXPECT_TRUE(w.inventoryContent->datas.empty());
}

}  // namespace
}  // namespace screenstest
