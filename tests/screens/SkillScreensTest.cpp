// The skill popup, its cells, the assign popup, the tooltip and the HUD's skill row.
#include <gtest/gtest.h>

#include "ItemPopupsFixture.hpp"
#include "engine/Tween.hpp"
#include "foundation/DataNotificationManager.hpp"
#include "network/records/rpg/SkillRequestData.hpp"
#include "screens/hud/SkillView.hpp"
#include "screens/items/SkillQuickSlotAssignUI.hpp"
#include "screens/items/SkillTooltip.hpp"
#include "screens/items/SkillUI.hpp"
#include "ui/system/Toast.hpp"

namespace {

using namespace itemscreenstest;
using Zelk::SkillQuickSlotAssignData;
using Zelk::SkillQuickSlotAssignUI;
using Zelk::SkillTooltip;
using Zelk::SkillUI;
using Zelk::Common::Data::PopupData;
using Zelk::Common::Data::UIType;
using Zelk::Common::Manager::DataManager;
using Zelk::Scene::Play::UI::SkillSlot;
using Zelk::Scene::Play::UI::SkillView;

class SkillScreensTest : public ItemScreensFixture {
protected:
    void SetUp() override {
        ItemScreensFixture::SetUp();
        // Skill 7 alone has a cool time of 1500 ms, which the tests below use for their
        // countdowns; the others have 10000.
        for (int id : {7, 8, 9, 11, 12, 13}) Skill(id, id == 7 ? 1500 : 10000);
        // Deliberately unsorted, so a list ordered by id would be noticed. Skill 13 has a type but
        // is missing here.
        login_->usableSkillList = {12, 7, 9, 11, 8};
    }
    SkillUI* OpenSkills() { return Open<SkillUI>(std::make_shared<PopupData>(UIType::SkillPopup)); }
    // Reduces each cell to its item id and skill id, in display order, so a whole list can be
    // compared at once.
    static std::vector<std::pair<int64_t, int>> Listed(const SkillUI& popup) {
        std::vector<std::pair<int64_t, int>> cells;
        for (auto* cell : popup.Cells()) cells.emplace_back(cell->itemData->itemId, cell->skillType->id);
        return cells;
    }
    // The view is searched below the instantiated root, and two frames let it start before a test
    // touches its slots. The returned reference is valid as long as that object lives.
    SkillView& Row() {
        auto* root = engine::Resources::Instantiate(SkillView::kTemplatePath, ui.controller->ViewRoot());
        Frames(2);
        return *root->GetComponentInChildren<SkillView>();
    }
    // Observers are kept per record type, so the type of the record decides who hears the code;
    // the same code with another type would reach nobody here.
    template <class T>
    static void Push(int code, std::shared_ptr<T> record) {
        Quorlo::Common::DataNotificationManager<T>::GetInstance()->Notify(code, record);
    }
    static void Available(int id) {
        auto record = std::make_shared<Quorlo::Network::Data::IntResponseData>();
        record->value = id;
        Push(100023, record);
    }
    static void Cooling(int id) {
        auto record = std::make_shared<Rpg::Network::Data::SkillCooltimeData>();
        record->skillTypeId = id;
        record->cooltimeMillis = 99999;  // not read: the table's cool time counts
        Push(100035, record);
    }
};

TEST_F(SkillScreensTest, ListsTheWeaponInHandFirstThenTheArmourInUsableListOrder) {
    // Index 2 selects the weapon in slot 30002, so item 1 in slot 30000 is not listed although its
    // skill 8 is usable.
    login_->equipWeaponIndex = 2;
    Equip(30000, Item(1, 200, 1, 1), {8});
    Equip(30002, Item(3, 200, 1, 1), {7, 8, 13});  // 13 is not usable
    Equip(30005, Item(5, 200, 1, 1), {12});
    Equip(30003, Item(4, 200, 1, 1), {11, 9});
    Equip(29999, Item(6, 200, 1, 1), {9});          // the dog slot is never listed
    auto* popup = OpenSkills();
    ASSERT_NE(popup, nullptr);
    // Inside one item the usable list 12, 7, 9, 11, 8 sets the order: item 4 holds {11, 9} but
    // shows 9 first. The armour follows its slots, 30003 before 30005, and not the order in which
    // it was equipped.
    const std::vector<std::pair<int64_t, int>> expected = {{3, 7}, {3, 8}, {4, 9}, {4, 11}, {5, 12}};
    EXPECT_EQ(Listed(*popup), expected);
}

TEST_F(SkillScreensTest, SkipsAUsableSkillWithoutASkillTypeAndShowsNothingWithoutUsableSkills) {
    // Skill 42 is usable and on the weapon, but SetUp made no type for it, so there is nothing to
    // show in a cell.
    login_->usableSkillList = {7, 42};
    Equip(30000, Item(1, 200, 1, 1), {42, 7});
    auto* popup = OpenSkills();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(Listed(*popup), (std::vector<std::pair<int64_t, int>>{{1, 7}}));
    login_->usableSkillList.clear();
    // The first popup is destroyed so that the second one is built from the emptied list.
    engine::Destroy(popup->gameObject());
    Frames(2);
    auto* empty = OpenSkills();
    ASSERT_NE(empty, nullptr);
    EXPECT_TRUE(empty->Cells().empty());
}

TEST_F(SkillScreensTest, ACellShowsItsSlotNumberAndRemoveButtonExactlyWhileAssigned) {
    Equip(30000, Item(1, 200, 1, 1), {7});
    Equip(30003, Item(4, 200, 1, 1), {11});
    auto* store = DataManager::Instance();
    // Slot index 1 gets skill 11 of item 4. The cell shows the index plus one, hence "2" below.
    store->SetSkillQuickSlotData(1, 4, 11);
    auto* popup = OpenSkills();
    ASSERT_NE(popup, nullptr);
    auto cells = popup->Cells();
    ASSERT_EQ(cells.size(), 2u);
    // The weapon's skill 7 comes first, so the second cell is the armour's skill 11.
    auto* body = cells[1];
    EXPECT_EQ(body->slotNumberText->text(), "2");
    EXPECT_TRUE(body->slotNumberText->gameObject().Parent()->ActiveSelf());
    EXPECT_TRUE(body->removeButton->gameObject().ActiveSelf());
    EXPECT_FALSE(body->assignButton->gameObject().ActiveSelf());
    EXPECT_FALSE(cells[0]->removeButton->gameObject().ActiveSelf());
    EXPECT_TRUE(cells[0]->assignButton->gameObject().ActiveSelf());

    // No frame runs between the click and the checks: the cell switches its buttons within the
    // click itself.
    body->removeButton->onClick.Invoke();
    EXPECT_FALSE(body->slotNumberText->gameObject().Parent()->ActiveSelf());
    EXPECT_TRUE(body->assignButton->gameObject().ActiveSelf());
    EXPECT_FALSE(body->removeButton->gameObject().ActiveSelf());
}

TEST_F(SkillScreensTest, TheAssignPopupShowsTheCoolTimeAndStaysOpenWhileItsSlotsFollowTheStore) {
    Equip(30000, Item(1, 200, 1, 1), {7});
    auto* popup = OpenSkills();
    ASSERT_NE(popup, nullptr);
    popup->Cells()[0]->assignButton->onClick.Invoke();
    Frames(10);
    auto* assign = engine::FindFirstObjectOfType<SkillQuickSlotAssignUI>();
    ASSERT_NE(assign, nullptr);
    EXPECT_EQ(assign->cooltimeText->text(), "1.5 s");
    EXPECT_EQ(assign->energyText->text(), "3");
    EXPECT_EQ(assign->quickSlots[0]->skillType, nullptr);

    // One click has to reach three places: the store, the slot in this popup and the cell in the
    // list behind it, which then shows "1".
    assign->quickSlots[0]->assignButton->onClick.Invoke();
    Frames(5);
    EXPECT_EQ(DataManager::Instance()->CurrentSkillQuickSlotDatas().at(0).skillId, 7);
    // The same object is still found, so the popup was neither closed nor opened anew.
    EXPECT_EQ(engine::FindFirstObjectOfType<SkillQuickSlotAssignUI>(), assign);
    ASSERT_NE(assign->quickSlots[0]->skillType, nullptr);
    EXPECT_EQ(assign->quickSlots[0]->skillType->id, 7);
    EXPECT_EQ(popup->Cells()[0]->slotNumberText->text(), "1");
}

TEST_F(SkillScreensTest, CoolTimesReadInSinglePrecisionWithSevenSignificantDigits) {
    // Milliseconds are divided by 1000 and trailing zeros dropped, so 10000 reads "10 s" and 1234
    // keeps its three decimals.
    const std::pair<int, std::string> cases[] = {{1500, "1.5 s"}, {10000, "10 s"}, {0, "0 s"}, {1234, "1.234 s"}};
    for (const auto& [millis, text] : cases) EXPECT_EQ(Zelk::SkillTexts::CoolTime(millis), text) << millis;
}

TEST_F(SkillScreensTest, TheListTooltipIsPassiveAndExplainsWhyItCannotAssign) {
    Equip(30000, Item(1, 200, 1, 1), {7});
    auto* popup = OpenSkills();
    ASSERT_NE(popup, nullptr);
    auto* cell = popup->Cells()[0];
    cell->infoButton->onClick.Invoke();
    Frames(10);
    auto* tooltip = engine::FindFirstObjectOfType<SkillTooltip>();
    ASSERT_NE(tooltip, nullptr);
    EXPECT_FALSE(tooltip->isEquipped);
    EXPECT_EQ(tooltip->assignButton.Get(), nullptr);  // type 9 has no assign button
    EXPECT_EQ(tooltip->cooltimeText->text(), "1.5 s");
    EXPECT_EQ(tooltip->mpConsumptionText->text(), "3");
    // Moved left by half its own width.
    EXPECT_FLOAT_EQ(tooltip->rectTransform().anchoredPosition.x, -0.5f * tooltip->rectTransform().sizeDelta.x);
}

TEST_F(SkillScreensTest, AnUnequippedTooltipWithAButtonToastsTheEquipError) {
    Equip(30000, Item(1, 200, 1, 1), {7});
    auto* popup = OpenSkills();
    ASSERT_NE(popup, nullptr);
    // Opened by hand with another type than the list's info button uses, since this one has an
    // assign button and can show what a click does while the skill is not equipped.
    auto data = std::make_shared<SkillTooltipData>(UIType::SkillToolTipUI);
    data->targetTransform = popup->Cells()[0]->gameObject().GetComponent<engine::RectTransform>();
    data->skillType = popup->Cells()[0]->skillType;
    auto* tooltip = Open<SkillTooltip>(data);
    ASSERT_NE(tooltip, nullptr);
    ASSERT_NE(tooltip->assignButton.Get(), nullptr);
    tooltip->assignButton->onClick.Invoke();
    Frames(5);
    // The refusal is a toast alone; the assign popup must not open as well.
    EXPECT_EQ(engine::FindFirstObjectOfType<SkillQuickSlotAssignUI>(), nullptr);
    EXPECT_EQ(ui.system->toast->mainTextLocalize->Term(), "Message/skill_equip_error");
}

// The running id is kept in the session record and read at the click. That is why two clicks give
// 1 and 2, and the same slot starts at 1 again once the session is replaced.
TEST_F(SkillScreensTest, TheRowSendsTheSkillRequestWithRunningIdsAndTheFrameOfTheWire) {
    Equip(30000, Item(1, 200, 1, 1), {7});
    DataManager::Instance()->SetSkillQuickSlotData(0, 1, 7);
    auto& row = Row();
    auto* slot = row.skillSlots[0].Get();
    ASSERT_NE(slot->skillType, nullptr);
    EXPECT_TRUE(slot->skillButton->interactable());
    EXPECT_FALSE(row.skillSlots[1]->skillButton->interactable());
    slot->skillButton->onClick.Invoke();
    slot->skillButton->onClick.Invoke();
    row.skillSlots[1]->OnClickSkill();  // an empty slot sends nothing
    ASSERT_EQ(sent.size(), 2u);
    // The length 0x26 is 38: these ten bytes from the code onwards, 20 zero bytes and the eight
    // bytes of the running id.
    auto expected = Hex("01 00 00 26 00 01 86 A6 01 00 00 00 07 01");
    expected.insert(expected.end(), 20, 0);  // the cast parameters, all 0
    const auto id = Hex("00 00 00 00 00 00 00 01");
    expected.insert(expected.end(), id.begin(), id.end());
    EXPECT_EQ(Frame(sent[0]), expected);
    // The id is big-endian, so its last byte is enough to tell small values apart.
    EXPECT_EQ(Frame(sent[1]).back(), 2);
    // A new session record (as after a channel change) counts from 1 again.
    auto again = std::make_shared<ZelkLoginData>(*login_);
    // The copy would otherwise bring along the count reached so far.
    again->skillActionId = 0;
    SessionManager::Instance()->SetSession(again);
    slot->OnClickSkill();
    EXPECT_EQ(Frame(sent[2]).back(), 1);
}

TEST_F(SkillScreensTest, CoolDownsFollowTheirOwnSkillOnly) {
    Equip(30000, Item(1, 200, 1, 1), {7, 8});
    auto* store = DataManager::Instance();
    store->SetSkillQuickSlotData(0, 1, 7);
    store->SetSkillQuickSlotData(1, 1, 8);
    auto& row = Row();
    auto* seven = row.skillSlots[0].Get();
    auto* eight = row.skillSlots[1].Get();
    auto* empty = row.skillSlots[2].Get();
    EXPECT_FALSE(seven->CoolingDown());

    Cooling(7);
    EXPECT_TRUE(seven->CoolingDown());
    EXPECT_FALSE(eight->CoolingDown());
    EXPECT_FALSE(empty->CoolingDown());
    // The overlay shows the number without the unit that the popup and the tooltip add.
    EXPECT_EQ(seven->cooltimeText->text(), "1.5");
    EXPECT_FLOAT_EQ(seven->cooltimeImage->fillAmount(), 1);
    // A frame is 20 ms here, so 25 of them take 1.5 down to 1.0.
    Frames(25);  // half a second
    EXPECT_LT(seven->cooltimeImage->fillAmount(), 1);
    EXPECT_EQ(seven->cooltimeText->text(), "1.0");

    Cooling(7);  // a second push restarts the countdown
    EXPECT_EQ(seven->cooltimeText->text(), "1.5");
    Frames(25);
    EXPECT_EQ(seven->cooltimeText->text(), "1.0");

    Available(8);  // another skill: nothing
    EXPECT_TRUE(seven->CoolingDown());
    Available(7);  // mid-countdown: hidden at once, the tweens stopped
    EXPECT_FALSE(seven->CoolingDown());
    // The text is kept and compared after more frames, because a hidden overlay could still have a
    // tween running on it.
    const std::string frozen = seven->cooltimeText->text();
    Frames(10);
    EXPECT_EQ(seven->cooltimeText->text(), frozen);
    EXPECT_FALSE(seven->cooltimeTween.IsActive());

    Cooling(7);
    // 100 frames are two seconds, past the end of the 1.5 second countdown.
    Frames(100);  // ended: the overlay stays on 0.0 until the skill is available again
    EXPECT_TRUE(seven->CoolingDown());
    EXPECT_EQ(seven->cooltimeText->text(), "0.0");
}

TEST_F(SkillScreensTest, ARowDestroyedMidCoolDownLeavesNothingBehind) {
    Equip(30000, Item(1, 200, 1, 1), {7});
    DataManager::Instance()->SetSkillQuickSlotData(0, 1, 7);
    auto& row = Row();
    Cooling(7);
    // The row's parent goes, and the row with it, while the countdown is still running.
    engine::Destroy(*row.gameObject().Parent());
    Frames(3);
    // An observer left behind would now be called on a destroyed row.
    Cooling(7);
    Available(7);
    // Runs past the end of the countdown, so a tween that was still alive would touch the
    // destroyed text and image. There is no value to compare; reaching the end is the result.
    Frames(100);
    SUCCEED();
}

}  // namespace
