// The item detail popup and the quick slots: quick-slot assignment and its label, pushes that
// re-initialise or close the popup and empty quick slots, the discard picker's single request
// and time-out, and which items the field-use request goes out for.
#include "ItemScreensFixture.hpp"
#include "engine/Resources.hpp"
#include "screens/items/ItemInfoUI.hpp"
#include "screens/items/QuickSlot.hpp"
#include "ui/extension/UIExtension.hpp"
#include "ui/modal/AmountModalPopup.hpp"

namespace screenstest {
namespace {

using Rpg::Network::Data::ItemAmountData;
using Zelk::Common::Manager::DataManager;

constexpr int kConsumable = 0;

// Covers three views on the same items: the detail popup, its quick-slot panel and the quick slots
// of the HUD. They share the DataManager's map from slot to item id and the session's
// OnUpdateItems event. Tests change the store or push items, then check that each view has
// followed.
class ItemDetailTest : public ItemScreensFixture {
protected:
    void SetUp() override {
        ItemScreensFixture::SetUp();
        potion_ = Item(7, kPotion, 5);
        Stock(kConsumable, 0, *potion_);
        Stock(kConsumable, 1, *Item(8, kGrenade, 2));
        Stock(2, 0, *Item(9, kBone, 1));
    }
    ItemInfoUI& Open(std::shared_ptr<ZelkItemData> item) {
        auto opening = Zelk::Common::Extension::UIExtension::Open<ItemInfoUI>(std::make_shared<ItemInfoUIData>(item));
        Run(opening);
        Frames(2);
        popup_ = opening.Result();
        return *popup_;
    }
    static DataManager& Store() { return *DataManager::Instance(); }
    // True only for a live object whose parents are all active too, so a child of a hidden panel
    // counts as not shown.
    static bool Shown(const engine::Handle<engine::GameObject>& o) { return o && o->ActiveInHierarchy(); }
    template <class T>
    static bool Shown(const engine::Handle<T>& c) {
        return c && c->gameObject().ActiveInHierarchy();
    }
    // Raises the event only. The session's inventory keeps its old amounts, so what the views show
    // comes from the pushed items.
    static void Push(std::vector<ZelkItemData> items) { SessionManager::Instance()->OnUpdateItems.Raise(items); }
    // Works on a copy, because the popup was opened with potion_ itself and a change there would
    // reach it without any push.
    static ZelkItemData Amount(const std::shared_ptr<ZelkItemData>& item, int amount) {
        ZelkItemData copy = *item;
        copy.amount = amount;
        return copy;
    }

    std::shared_ptr<ZelkItemData> potion_;
    engine::Handle<ItemInfoUI> popup_;
};

TEST_F(ItemDetailTest, AssigningMovesTheItemBetweenSlotsAndAClickOnItsOwnSlotEmptiesIt) {
    auto& popup = Open(potion_);
    EXPECT_FALSE(Shown(popup.quickSlotStateText));
    // The popup is already open, so the label and tag can only appear by following the store's
    // change.
    Store().SetQuickSlotData(0, 7);
    EXPECT_TRUE(Shown(popup.quickSlotStateText));
    EXPECT_TRUE(Shown(popup.tagSlashObject));

    popup.AssignQuickSlot();
    auto& panel = *popup.quickSlotAssignUI;
    ASSERT_TRUE(Shown(popup.quickSlotAssignUI));
    EXPECT_TRUE(panel.selectedObjects[0]->ActiveSelf());
    // An item sits in one quick slot at a time: giving 7 to slot 1 takes it out of slot 0, in the
    // map as well as in the panel.
    panel.SetSlot(1, 7);
    EXPECT_EQ(Store().QuickSlotDatas().count(0), 0u);
    EXPECT_EQ(Store().QuickSlotDatas().at(1), 7);
    EXPECT_FALSE(panel.quickSlots[0]->itemData);
    ASSERT_TRUE(panel.quickSlots[1]->itemData);
    EXPECT_EQ(panel.quickSlots[1]->itemAmountText->text(), "5");
    EXPECT_FALSE(panel.selectedObjects[0]->ActiveSelf());
    EXPECT_TRUE(panel.selectedObjects[1]->ActiveSelf());
    EXPECT_TRUE(Shown(popup.quickSlotStateText));

    // The same call a second time acts as a switch: slot 1 already holds 7, so it is emptied and
    // the popup's label goes.
    panel.SetSlot(1, 7);
    EXPECT_TRUE(Store().QuickSlotDatas().empty());
    EXPECT_FALSE(Shown(popup.quickSlotStateText));
    EXPECT_FALSE(Shown(popup.tagSlashObject));
    // An emptied panel slot falls back to a placeholder sprite, whereas the HUD row hides its
    // image.
    EXPECT_EQ(panel.quickSlots[0]->itemImage->sprite, "Sprites/Icon_Item/Square");
}

TEST_F(ItemDetailTest, AnItemRunningOutEmptiesTheHudRowThePanelAndTheMap) {
    // The grenade in slot 0 is the control: it has to survive when the potion in slot 1 runs out.
    Store().SetQuickSlotData(0, 8);
    Store().SetQuickSlotData(1, 7);
    // Created after the store was filled, so the row has to read the existing slots when it starts
    // and not wait for a change.
    auto* rowObject = engine::Resources::Instantiate(QuickSlotUI::kTemplatePath, &canvas_->gameObject());
    auto& row = *rowObject->GetComponent<QuickSlotUI>();
    ASSERT_EQ(row.quickSlots.size(), 3u);
    ASSERT_TRUE(row.quickSlots[1]->itemData);
    auto& popup = Open(potion_);
    popup.AssignQuickSlot();

    Push({Amount(potion_, 4)});
    EXPECT_EQ(row.quickSlots[1]->itemAmountText->text(), "4");
    // Amount 0 means the item is gone. One push has to empty the HUD slot, remove the map entry
    // and close the popup.
    Push({Amount(potion_, 0)});
    EXPECT_FALSE(row.quickSlots[1]->itemData);
    EXPECT_FALSE(row.quickSlots[1]->itemImage->gameObject().ActiveSelf());
    EXPECT_EQ(Store().QuickSlotDatas().count(1), 0u);
    ASSERT_TRUE(row.quickSlots[0]->itemData) << "the other slot stays";
    EXPECT_EQ(row.quickSlots[0]->itemData->itemId, 8);
    Frames(30);
    EXPECT_FALSE(popup_) << "the detail of an item that is gone closes";
}

TEST_F(ItemDetailTest, LowerAmountReinitialisesThePopupAndZeroClosesIt) {
    auto& popup = Open(potion_);
    Push({Amount(potion_, 3)});
    Frames(2);
    // The reference from Open is valid only while the popup lives, so the handle is checked before
    // it is read again.
    ASSERT_TRUE(popup_);
    EXPECT_EQ(popup.data->itemData->amount, 3);
    EXPECT_EQ(popup.itemSlot->itemAmountText->text(), "3");
    Push({Amount(potion_, 0)});
    Frames(30);
    EXPECT_FALSE(popup_);
}

TEST_F(ItemDetailTest, ButtonsFollowTheTypeAndReinitialisingAddsNoSubscriptions) {
    struct Case {
        int64_t id;
        int type;
        bool buttons;
    } cases[] = {{7, kPotion, true}, {9, kBone, false}};
    for (const auto& c : cases) {
        auto& popup = Open(Item(c.id, c.type, 1));
        EXPECT_EQ(Shown(popup.useButton), c.buttons) << c.id;
        EXPECT_EQ(Shown(popup.quickSlotAssignButton), c.buttons) << c.id;
        EXPECT_TRUE(Shown(popup.removeButton)) << c.id;
        // Initialises the open popup a second time. If that added a second subscription, closing
        // could leave one behind, and the check on HasSubscribers below would find it.
        auto again = popup.Initialize(std::make_shared<ItemInfoUIData>(Item(c.id, c.type, 1)));
        Run(again);
        auto closing = popup.Close();
        Run(closing);
        Frames(30);
        ASSERT_FALSE(popup_);
        EXPECT_FALSE(Store().OnUpdateQuickSlot.HasSubscribers()) << "every subscription ended with the popup";
    }
}

TEST_F(ItemDetailTest, FieldUseGoesOutOnlyForImmediateItemsWithTheLocalPlayerInTheRoom) {
    auto& popup = Open(potion_);
    popup.UseItem();
    EXPECT_TRUE(sent_.empty()) << "no local player: nothing is sent";
    EnterRoom();
    popup.UseItem();
    ASSERT_EQ(sent_.size(), 1u);
    EXPECT_EQ(sent_[0].code, 100700);
    // The body carries the item's id, 7, followed by the target as JSON, with position and angles
    // all 0.
    EXPECT_EQ(Json(sent_[0]), "7;{\"targetGameIndex\":12,\"targetX\":0,\"targetZ\":0,\"targetDegree\":0,\"degreeRadius\":0};");
    // Emptied so that the check below covers only the three attempts that must send nothing.
    sent_.clear();

    auto grenade = Item(8, kGrenade, 2);
    // The HUD's one-tap use follows the same rule.
    auto& slotObject = engine::GameObject::Create("slot", &canvas_->gameObject());
    auto& quick = slotObject.AddComponent<QuickSlot>();
    quick.Initialize(grenade);
    quick.UseItem();
    quick.Initialize(std::make_shared<ZelkItemData>(Amount(potion_, 0)));
    quick.UseItem();
    quick.Initialize(nullptr);
    quick.UseItem();
    EXPECT_TRUE(sent_.empty()) << "Object cast kind, none left, or no item: nothing is sent";
    // The same slot object does send for a usable potion, so the silence before it was due to the
    // items and not to the slot's setup.
    quick.Initialize(potion_);
    quick.UseItem();
    EXPECT_EQ(Codes(), std::vector<int32_t>{100700});
}

TEST_F(ItemDetailTest, DiscardSendsOneRequestAtATimeAndATimeOutKeepsThePickerOpen) {
    std::vector<std::pair<int64_t, int32_t>> calls;
    engine::CompletionSource<std::shared_ptr<ItemAmountData>> answer;
    // Replaces the request with one that records its arguments and returns a task the test
    // completes itself, which holds the request in flight for as long as needed.
    Zelk::ItemRequests::RemoveItem() = [&](int64_t id, int32_t amount) {
        calls.emplace_back(id, amount);
        return answer.GetTask();
    };
    auto& popup = Open(potion_);
    popup.OpenDiscardPicker();
    Frames(30);
    auto* picker = engine::FindFirstObjectOfType<Zelk::AmountModalPopup>();
    ASSERT_NE(picker, nullptr);
    ASSERT_TRUE(picker->data);
    EXPECT_EQ(picker->data->titleData->term, "Message/inventory_discard_title");
    EXPECT_EQ(picker->data->contentsFieldData->paramValues.at(0).second, "Use") << "p1 is the name term's text";
    // The callback gets this source as an argument, and its completion tells that the discard is
    // done, so the test keeps it to watch from outside the picker.
    auto source = picker->data->confirmTask;

    picker->data->confirmCallback(source, 0);
    EXPECT_TRUE(calls.empty()) << "an amount of 0 sends nothing";
    picker->data->confirmCallback(source, 3);
    picker->data->confirmCallback(source, 3);
    ASSERT_EQ(calls.size(), 1u) << "a second press while the first awaits sends nothing";
    EXPECT_EQ(calls[0], (std::pair<int64_t, int32_t>{7, 3}));

    answer.TrySetException(std::make_exception_ptr(std::runtime_error("time-out")));
    Frames(3);
    EXPECT_FALSE(source.IsCompleted()) << "a time-out leaves the picker open";
    // The in-flight mark has to be cleared on failure too, or the retry below would be refused
    // like the second press.
    EXPECT_FALSE(popup.DiscardInFlight());

    // The first source has already ended with the exception and can't give another answer, so the
    // retry gets its own.
    engine::CompletionSource<std::shared_ptr<ItemAmountData>> second;
    Zelk::ItemRequests::RemoveItem() = [&](int64_t id, int32_t amount) {
        calls.emplace_back(id, amount);
        return second.GetTask();
    };
    picker->data->confirmCallback(source, 2);
    ASSERT_EQ(calls.size(), 2u);
    // The popup closes while its discard awaits; the late answer still completes the picker.
    auto closing = popup.Close();
    Run(closing);
    Frames(30);
    EXPECT_FALSE(popup_);
    auto record = std::make_shared<ItemAmountData>();
    record->itemId = 7;
    // The popup is destroyed by now, so the code that resumes here may complete the picker's
    // source but must not touch the popup.
    second.TrySetResult(record);
    Frames(3);
    EXPECT_TRUE(source.IsCompleted());
}

}  // namespace
}  // namespace screenstest
