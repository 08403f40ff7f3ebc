// Skill quick slots per weapon page: the set and remove rules for weapon and shared skills
// across the three pages, the equip answer, the weapon-index event and the stored file.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/DataFolder.hpp"
#include "engine/Resources.hpp"
#include "foundation/userdata/DataManager.hpp"

namespace fs = std::filesystem;
using Zelk::Common::Manager::DataManager;
using Zelk::Common::Manager::EquippedSkillItem;

namespace {

constexpr int64_t kWeapon0 = 100;  // in weapon slot 30000, skills 11 and 12
constexpr int64_t kWeapon1 = 101;  // in weapon slot 30001, skill 21
constexpr int64_t kBody = 200;     // in the body slot 30003, skill 31
constexpr int64_t kArm = 201;      // in the arm slot 30004, skill 41

class FakeSession : public Zelk::Common::Manager::IWeaponPageSource {
public:
    int EquipWeaponIndex() const override { return weaponIndex; }
    std::vector<EquippedSkillItem> EquippedItems() const override { return equipped; }
    engine::Subscription SubscribeWeaponIndex(std::function<void(int)> handler) const override {
        ++subscriptions;
        handlers.push_back(handler);
        return {};
    }
    void ChangeWeapon(int index) {
        weaponIndex = index;
        for (auto& handler : handlers) handler(index);
    }

    int weaponIndex = 0;
    std::vector<EquippedSkillItem> equipped{
        {30000, kWeapon0, {11, 12}}, {30001, kWeapon1, {21}}, {30003, kBody, {31}}, {30004, kArm, {41}}};
    mutable int subscriptions = 0;
    mutable std::vector<std::function<void(int)>> handlers;
};

// A page written as "slot:item/skill" entries in the page's order, e.g. "0:100/11 2:200/31".
std::string Page(const DataManager& store, int page) {
    const auto found = store.SkillQuickSlotDatas().find(page);
    if (found == store.SkillQuickSlotDatas().end()) return "(none)";
    std::string text;
    for (const auto& [slot, entry] : found->second) {
        if (!text.empty()) text += " ";
        text += std::to_string(slot) + ":" + std::to_string(entry.itemId) + "/" + std::to_string(entry.skillId);
    }
    return text;
}

class SkillQuickSlots : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = fs::temp_directory_path() / ("zelk-skillslots-" + std::to_string(::getpid()) + "-" +
                                               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        engine::DataFolder::SetForTests(folder_);
        engine::Resources::SetRoot(ZELK_RESOURCE_DIR);
        DataManager::ResetForTests();
        Store().SetWeaponPageSource(&session_);
        Store().LoadSkillQuickSlotData();
        Store().OnUpdateSkillQuickSlot.Subscribe([this](const DataManager::SkillSlotMap& page) {
            raised_.push_back(page.size());
        });
    }
    void TearDown() override {
        DataManager::ResetForTests();
        engine::DataFolder::Reset();
        fs::remove_all(folder_);
    }
    DataManager& Store() { return *DataManager::Instance(); }
    std::vector<std::string> Pages() { return {Page(Store(), 0), Page(Store(), 1), Page(Store(), 2)}; }

    fs::path folder_;
    FakeSession session_;
    std::vector<std::size_t> raised_;
};

using Pages3 = std::vector<std::string>;

}  // namespace

TEST_F(SkillQuickSlots, SetAndRemoveFollowTheRulesForWeaponAndSharedSkills) {
    struct Step {
        const char* what;
        std::function<void(DataManager&, FakeSession&)> act;
        Pages3 after;
    };
    const std::vector<Step> steps = {
        {"a body skill goes into its slot on every page",
         [](DataManager& s, FakeSession&) { s.SetSkillQuickSlotData(1, kBody, 31); },
         {"1:200/31", "1:200/31", "1:200/31"}},
        {"a weapon skill goes onto the page in hand only",
         [](DataManager& s, FakeSession&) { s.SetSkillQuickSlotData(0, kWeapon0, 11); },
         {"1:200/31 0:100/11", "1:200/31", "1:200/31"}},
        {"the same weapon skill moves within its page",
         [](DataManager& s, FakeSession&) { s.SetSkillQuickSlotData(2, kWeapon0, 11); },
         {"1:200/31 2:100/11", "1:200/31", "1:200/31"}},
        {"the second weapon's skill on its own page",
         [](DataManager& s, FakeSession& f) {
             f.weaponIndex = 1;
             s.SetSkillQuickSlotData(2, kWeapon1, 21);
         },
         {"1:200/31 2:100/11", "1:200/31 2:101/21", "1:200/31"}},
        {"a weapon skill pushes a shared skill out of that slot on every page, weapon skills stay",
         [](DataManager& s, FakeSession& f) {
             f.weaponIndex = 0;
             s.SetSkillQuickSlotData(1, kWeapon0, 12);
         },
         {"1:100/12 2:100/11", "2:101/21", ""}},
        {"a shared skill replaces what sits in its slot on every page",
         [](DataManager& s, FakeSession&) { s.SetSkillQuickSlotData(2, kArm, 41); },
         {"1:100/12 2:201/41", "2:201/41", "2:201/41"}},
        {"removing a shared skill clears it on every page",
         [](DataManager& s, FakeSession&) { s.RemoveSkillQuickSlotData(kArm, 41); },
         {"1:100/12", "", ""}},
        {"removing a weapon skill touches only the page in hand",
         [](DataManager& s, FakeSession&) {
             s.SetSkillQuickSlotData(0, kBody, 31);
             s.RemoveSkillQuickSlotData(kWeapon0, 12);
         },
         {"0:200/31", "0:200/31", "0:200/31"}},
        {"an item that is not equipped changes nothing",
         [](DataManager& s, FakeSession&) {
             s.SetSkillQuickSlotData(1, 999, 5);
             s.RemoveSkillQuickSlotData(999, 5);
         },
         {"0:200/31", "0:200/31", "0:200/31"}},
    };
    for (const auto& step : steps) {
        step.act(Store(), session_);
        EXPECT_EQ(Pages(), step.after) << step.what;
    }
}

TEST_F(SkillQuickSlots, ASharedSkillMayThenSitInTwoSlots) {
    Store().SetSkillQuickSlotData(0, kBody, 31);
    Store().SetSkillQuickSlotData(2, kBody, 31);
    EXPECT_EQ(Pages(), (Pages3{"0:200/31 2:200/31", "0:200/31 2:200/31", "0:200/31 2:200/31"}));
}

TEST_F(SkillQuickSlots, AnEquipAnswerForAWeaponSlotRefillsThatPageWithTheSharedSkills) {
    Store().SetSkillQuickSlotData(0, kBody, 31);
    session_.weaponIndex = 1;
    Store().SetSkillQuickSlotData(2, kWeapon1, 21);
    session_.weaponIndex = 0;
    Store().SetSkillQuickSlotData(1, kWeapon0, 11);
    raised_.clear();

    Store().OnEquipItemSuccess(100301, {555, 30001});
    EXPECT_EQ(Pages(), (Pages3{"0:200/31 1:100/11", "0:200/31", "0:200/31"}));
    EXPECT_EQ(raised_, (std::vector<std::size_t>{2}));

    // A body slot, another code or a short list changes nothing.
    Store().OnEquipItemSuccess(100301, {555, 30003});
    Store().OnEquipItemSuccess(100302, {555, 30000});
    Store().OnEquipItemSuccess(100301, {555});
    EXPECT_EQ(Pages(), (Pages3{"0:200/31 1:100/11", "0:200/31", "0:200/31"}));
    EXPECT_EQ(raised_.size(), 1u);
}

TEST_F(SkillQuickSlots, AnEquipAnswerForAPageNeverAssignedDoesNothing) {
    Store().OnEquipItemSuccess(100301, {555, 30002});
    EXPECT_TRUE(Store().SkillQuickSlotDatas().empty());
    EXPECT_TRUE(raised_.empty());
}

TEST_F(SkillQuickSlots, SwitchingTheWeaponRaisesTheNewPageAndAPageNeverAssignedIsEmptyAndNotStored) {
    Store().SetSkillQuickSlotData(0, kWeapon0, 11);
    raised_.clear();
    session_.ChangeWeapon(1);
    EXPECT_EQ(raised_, (std::vector<std::size_t>{0}));
    session_.ChangeWeapon(0);
    EXPECT_EQ(raised_, (std::vector<std::size_t>{0, 1}));
    DataManager::ResetForTests();
    session_.handlers.clear();
    Store().SetWeaponPageSource(&session_);
    EXPECT_TRUE(Store().CurrentSkillQuickSlotDatas().empty());
    EXPECT_TRUE(Store().SkillQuickSlotDatas().empty());
}

TEST_F(SkillQuickSlots, TheWeaponIndexEventIsFollowedOnceHoweverOftenThePagesLoad) {
    Store().LoadSkillQuickSlotData();
    Store().LoadSkillQuickSlotData();
    EXPECT_EQ(session_.subscriptions, 1);
}

TEST_F(SkillQuickSlots, PagesLoadedBeforeTheSessionExistsFollowItOnceItIsSet) {
    DataManager::ResetForTests();
    Store().LoadSkillQuickSlotData();
    FakeSession later;
    Store().SetWeaponPageSource(&later);
    EXPECT_EQ(later.subscriptions, 1);
    Store().LoadSkillQuickSlotData();
    EXPECT_EQ(later.subscriptions, 1);
}

TEST_F(SkillQuickSlots, ThePagesAreReadBackAfterARestartAndClearedWithoutAnEvent) {
    Store().SetSkillQuickSlotData(1, kBody, 31);
    Store().SetSkillQuickSlotData(2, kWeapon0, 11);
    const Pages3 before = Pages();
    DataManager::ResetForTests();
    Store().SetWeaponPageSource(&session_);
    Store().LoadSkillQuickSlotData();
    EXPECT_EQ(Pages(), before);
    EXPECT_EQ(Store().CurrentSkillQuickSlotDatas().size(), 2u);

    std::size_t events = 0;
    Store().OnUpdateSkillQuickSlot.Subscribe([&](const auto&) { ++events; });
    Store().ClearUserData();
    EXPECT_TRUE(Store().SkillQuickSlotDatas().empty());
    EXPECT_EQ(events, 0u);
    DataManager::ResetForTests();
    Store().LoadSkillQuickSlotData();
    EXPECT_TRUE(Store().SkillQuickSlotDatas().empty());
}
