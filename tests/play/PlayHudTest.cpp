// The play HUD controller's start: the interact button, the restored auto-attack option, the
// weapon-change button, and the auto-attack toggle.
#include <unistd.h>

#include <filesystem>

#include "PlayTestSupport.hpp"
#include "engine/DataFolder.hpp"
#include "engine/ui/Button.hpp"
#include "foundation/userdata/DataManager.hpp"
#include "login/session/SessionManager.hpp"
#include "play/ui/AutoAttackUI.hpp"

namespace {

using Zelk::Common::Manager::DataManager;
using Zelk::Scene::Play::Controller::PlaySceneUIController;
using Zelk::Scene::Play::UI::AutoAttackUI;

// Gives the tests an option store on disk and a login session of their own, both rebuilt from
// nothing for each test. MakeHud assembles the controller, and Equip edits the same login object
// the session holds, so changes reach the HUD without a new SetSession.
class PlayHudTest : public playtest::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The process id and the test's name keep runs that go side by side from sharing one
        // option file.
        folder = std::filesystem::temp_directory_path() /
                 ("zelk-hud-" + std::to_string(::getpid()) + "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        // The data folder must be redirected before LoadOptionData, or the options would come from
        // the ordinary folder.
        engine::DataFolder::SetForTests(folder);
        engine::Resources::SetRoot(ZELK_RESOURCE_DIR);
        SessionManager::ResetForTests();
        DataManager::ResetForTests();
        DataManager::Instance()->LoadOptionData();
        login = std::make_shared<Zelk::Network::Data::ZelkLoginData>();
        SessionManager::Instance()->SetSession(login);
    }
    void TearDown() override {
        SessionManager::ResetForTests();
        DataManager::ResetForTests();
        EngineFixture::TearDown();
        // The folder setting is restored only after the managers and the engine are reset, so
        // nothing they do on the way out lands in the ordinary data folder.
        engine::DataFolder::Reset();
        std::filesystem::remove_all(folder);
    }
    // The HUD as the scene holds it: its references set before it wakes.
    PlaySceneUIController& MakeHud() {
        auto& root = engine::GameObject::Create("HUD");
        root.SetActive(false);
        auto& hud = root.AddComponent<PlaySceneUIController>();
        auto& buttonObject = engine::GameObject::Create("interactButton", &root);
        button = &buttonObject.AddComponent<engine::Button>();
        hud.interactButton = button;
        weaponChange = &engine::GameObject::Create("WeaponChangeUI", &root);
        hud.weaponChangeUI = weaponChange;
        auto& toggleObject = engine::GameObject::Create("AutoAttackUI", &root);
        toggle = &toggleObject.AddComponent<AutoAttackUI>();
        toggle->autoAttackActiveBtn = &engine::GameObject::Create("autoAttackActiveBtn", &toggleObject).AddComponent<engine::Button>();
        toggle->animationObject = &engine::GameObject::Create("On", &toggleObject);
        hud.autoAttackActiveUI = toggle;
        // Waking the tree is what restores the option: the table test checks the switch straight
        // after MakeHud, without a tick in between.
        root.SetActive(true);
        return hud;
    }
    // Only adds to what is already equipped, so a caller that wants an exact set must empty
    // itemEquipments first.
    void Equip(std::initializer_list<int> slots) {
        for (int slot : slots) login->itemEquipments.insert_or_assign(slot, Zelk::Network::Data::ZelkItemData{});
    }

    std::filesystem::path folder;
    std::shared_ptr<Zelk::Network::Data::ZelkLoginData> login;
    // These three point into the HUD made last. The engine owns the objects, so the pointers go
    // stale when that HUD is destroyed, until MakeHud runs again.
    engine::Button* button = nullptr;
    engine::GameObject* weaponChange = nullptr;
    AutoAttackUI* toggle = nullptr;
};

TEST_F(PlayHudTest, TheAutoAttackOptionIsRestoredAtTheStart) {
    struct Case {
        const char* name;
        int stored;  // -1: no option stored
        bool switchBefore;
        bool switchAfter;
        // The option is read back after the wake, which also normalises it: a stored 5 turns the
        // switch on and reads 1 afterwards. An absent option reads 0 and leaves the switch as it
        // was, even when that is on.
        int optionAfter;
    } cases[] = {
        {"absent, switch off", -1, false, false, 0},
        {"absent, switch on is left alone", -1, true, true, 0},
        {"stored 1", 1, false, true, 1},
        {"stored 0", 0, true, false, 0},
        {"stored 5 counts as on", 5, false, true, 1},
    };
    for (const auto& c : cases) {
        // The manager and its folder are both emptied; with only one of them cleared, an option
        // from the previous row could come back and spoil the rows that need it absent.
        DataManager::ResetForTests();
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        DataManager::Instance()->LoadOptionData();
        if (c.stored >= 0) DataManager::Instance()->SetOptionData("AutoAttackEnable", c.stored);
        SessionManager::Instance()->SetAutoAttackActive(c.switchBefore);
        auto& hud = MakeHud();
        EXPECT_EQ(SessionManager::Instance()->AutoAttackActive(), c.switchAfter) << c.name;
        EXPECT_EQ(DataManager::Instance()->GetOptionData("AutoAttackEnable"), c.optionAfter) << c.name;
        if (c.stored >= 0) {
            EXPECT_EQ(toggle->animationObject->ActiveSelf(), c.switchAfter) << c.name;
        }
        // The old HUD must be gone before the next row builds another, and the tick completes its
        // destruction.
        engine::Destroy(hud.gameObject());
        engine::Engine::Tick(0.02);
    }
}

TEST_F(PlayHudTest, TheToggleFlipsTheSwitchAndStoresIt) {
    MakeHud();
    engine::Engine::Tick(0.02);
    toggle->autoAttackActiveBtn->onClick.Invoke();
    EXPECT_TRUE(SessionManager::Instance()->AutoAttackActive());
    EXPECT_EQ(DataManager::Instance()->GetOptionData("AutoAttackEnable"), 1);
    EXPECT_TRUE(toggle->animationObject->ActiveSelf());
    // The second click starts from the state the first one left, so the switch and the stored
    // option are shown to move together in both directions.
    toggle->autoAttackActiveBtn->onClick.Invoke();
    EXPECT_FALSE(SessionManager::Instance()->AutoAttackActive());
    EXPECT_EQ(DataManager::Instance()->GetOptionData("AutoAttackEnable"), 0);
}

TEST_F(PlayHudTest, TheWeaponChangeButtonNeedsTwoWeapons) {
    struct Case {
        std::initializer_list<int> slots;
        // Which slots are filled matters, not how many: 30001 with 30003 shows nothing, while
        // 30000 with 30002 shows the button, and a third item beside them does no harm.
        bool shown;
    } cases[] = {{{}, false}, {{30000}, false}, {{30001, 30003}, false}, {{30000, 30002}, true}, {{30000, 30001, 30002}, true}};
    auto& hud = MakeHud();
    for (const auto& c : cases) {
        login->itemEquipments = {};
        Equip(c.slots);
        hud.WeaponChangeUIActive();
        EXPECT_EQ(weaponChange->ActiveSelf(), c.shown) << c.slots.size();
    }
}

TEST_F(PlayHudTest, TheInteractButtonFollowsTheSearchAndAsksForItsTarget) {
    auto& hud = MakeHud();
    // -1 stands for no target, and it is also the index passed when the search loses its object.
    EXPECT_EQ(hud.interactTargetIndex, -1);
    hud.OnInteract(true, 12);
    EXPECT_TRUE(button->gameObject().ActiveSelf());
    button->onClick.Invoke();
    // `sent` was empty until the click, so showing the button sends nothing by itself.
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].code, 100400);
    ASSERT_EQ(sent[0].objects.size(), 2u);
    hud.OnInteract(false, -1);
    EXPECT_FALSE(button->gameObject().ActiveSelf());
}

}  // namespace
