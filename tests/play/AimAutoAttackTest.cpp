// The local player's attack stick, facing, aim codes, auto attack and interaction search.
#include <cmath>
#include <memory>
#include <vector>

#include "PlayTestSupport.hpp"
#include "foundation/userdata/DataManager.hpp"
#include "login/session/SessionManager.hpp"
#include "network/RPGResponseCode.hpp"
#include "network/metadata/ResourceLoader.hpp"
#include "network/records/common/IntResponseData.hpp"
#include "play/behaviour/AimBehaviour.hpp"
#include "play/behaviour/AutoAttackBehaviour.hpp"
#include "play/behaviour/PartsRotateBehaviour.hpp"
#include "play/behaviour/SearchBehaviour.hpp"
#include "play/input/Joystick.hpp"
#include "play/input/UIInputComponent.hpp"
#include "play/member/MonsterController.hpp"
#include "play/member/ObjectController.hpp"
#include "play/member/UserController.hpp"

namespace {

using namespace Zelk::Scene::Play::Behaviour;
using Zelk::Scene::Play::Controller::PlaySceneUIController;
using Zelk::Scene::Play::Controller::WorldPlayerSyncController;

// A local player is set up with a session, a HUD, an attack stick and a registry of monsters and
// objects, and single behaviours are then added and driven. Some tests call a behaviour's step
// directly, others run whole engine frames of 0.02 s so that time passes. Results are read from
// the list of sent messages and from the public fields of the player, the behaviours and the HUD.
// The stick, the session and the registry must be ready before a behaviour is added.
constexpr int kWeaponUse = 300010;
constexpr int kUpdateAim = 100009;
constexpr int kMyIndex = 1;
constexpr int kNormalType = 1;
constexpr int kOreType = 2;

class LocalPlayerTest : public playtest::EngineFixture {
protected:
    // The session and data managers are shared by the whole process, so they are reset here and
    // again in TearDown; otherwise one test's login would reach the next.
    void SetUp() override {
        EngineFixture::SetUp();
        engine::Resources::SetRoot(ZELK_RESOURCE_DIR);
        SessionManager::ResetForTests();
        Zelk::Common::Manager::DataManager::ResetForTests();
        auto* loader = &engine::GameObject::Create("Loader").AddComponent<Zelk::Common::Controller::ResourceLoader>();
        // Two monster types differ in their ore flag. A monster carries nothing but the type id,
        // so whether it is an ore has to be looked up through this loader.
        auto normal = std::make_shared<Zelk::Network::MetaData::MonsterType>();
        normal->id = kNormalType;
        auto ore = std::make_shared<Zelk::Network::MetaData::MonsterType>();
        ore->id = kOreType;
        ore->ore = true;
        loader->monsterTypes = {{normal, ore}};

        login = std::make_shared<Zelk::Network::Data::ZelkLoginData>();
        login->id = 7;
        // With a range of 10, the shares of the range used in the tests turn into plain distances:
        // 0.93 is 9.3.
        login->currentStatMap.insert_or_assign(Zelk::Network::Data::ZelkUserStat::ATTACK_RANGE, 10);
        Zelk::Network::Data::ZelkItemData gun;
        // The gun lies in the slot of the first weapon page. Its mp of 8 lets auto attack run
        // until a test changes it.
        gun.itemId = 500;
        gun.mp = 8;
        login->itemEquipments.insert_or_assign(30000, gun);
        SessionManager::Instance()->SetSession(login);

        hud = &engine::GameObject::Create("HUD").AddComponent<PlaySceneUIController>();
        registry = WorldPlayerSyncController::Instance();
        auto room = std::make_shared<Zelk::Network::Data::ZelkRoomDetailData>();
        room->myIndex = kMyIndex;
        registry->SetRoomDetailData(room);

        // The stick has to exist before an AimBehaviour is added, because the behaviour makes
        // itself the stick's drag listener at that moment.
        auto& stickObject = engine::GameObject::Create("Aim");
        stickObject.AddComponent<UIInputComponent>("Aim");
        stick = &stickObject.AddComponent<FixedJoystick>();
        auto& me = engine::GameObject::Create("Me");
        user = &me.AddComponent<UserController>();
        // The game index equals the room's myIndex and the member id below equals the login's id,
        // so controller, room and session describe one player.
        user->gameIndex = kMyIndex;
        user->userRoomMemberData = std::make_shared<Zelk::Network::Data::ZelkUserRoomMemberData>();
        user->userRoomMemberData->id = 7;
        registry->Register(kMyIndex, *user);
    }
    void TearDown() override {
        // The pointer is still null if SetUp stopped before it was assigned.
        if (registry) registry->Clear();
        SessionManager::ResetForTests();
        Zelk::Common::Manager::DataManager::ResetForTests();
        EngineFixture::TearDown();
    }

    // The index is the registry's key, so a test gives each monster its own. Whoever destroys the
    // monster early must also unregister it.
    MonsterController& Monster(int index, int type, glm::vec3 at) {
        auto& m = engine::GameObject::Create("Monster").AddComponent<MonsterController>();
        m.gameIndex = index;
        m.monsterRoomMemberData = std::make_shared<Rpg::Network::Data::MonsterRoomMemberData>();
        m.monsterRoomMemberData->monsterTypeId = type;
        m.SetPosition(at);
        registry->Register(index, m);
        return m;
    }
    ObjectController& Object(int index, glm::vec3 at) {
        auto& o = engine::GameObject::Create("Object").AddComponent<ObjectController>();
        o.gameIndex = index;
        o.SetPosition(at);
        registry->Register(index, o);
        return o;
    }
    // Messages add up over the whole test, so an expected count includes earlier requests unless
    // the list is cleared.
    int Count(int code) const {
        int n = 0;
        for (const auto& s : sent) n += s.code == code ? 1 : 0;
        return n;
    }
    static void Frames(int n) {
        for (int i = 0; i < n; ++i) engine::Engine::Tick(0.02);
    }

    std::shared_ptr<Zelk::Network::Data::ZelkLoginData> login;
    PlaySceneUIController* hud = nullptr;
    WorldPlayerSyncController* registry = nullptr;
    Joystick* stick = nullptr;
    UserController* user = nullptr;
};

// A step is 360 / 33, about 10.91 degrees, and right is the exact start of step 8, so the
// slightest turn back gives 7. Down is 90 degrees on, 8.25 steps, and gives 16. Up is 24.75 steps
// on, 32.75 in all, so step 32 lasts another quarter step, 2.73 degrees, before the count returns
// to 0. That is why 2.6 degrees past up is still 32 and 2.8 is 0.
TEST(AimStep, TheCircleIsCutIntoThirtyThreeStepsClockwiseFromRight) {
    const float deg = 3.14159265f / 180.0f;
    struct Case {
        const char* name;
        glm::vec2 r;
        int step;
    } cases[] = {
        {"right", {1, 0}, 8},
        {"a hair counter-clockwise of right", {1, 0.001f}, 7},
        {"down", {0, -1}, 16},
        {"left", {-1, 0}, 24},
        {"up", {0, 1}, 32},
        {"2.6 degrees clockwise of up", {std::sin(2.6f * deg), std::cos(2.6f * deg)}, 32},
        {"2.8 degrees clockwise of up", {std::sin(2.8f * deg), std::cos(2.8f * deg)}, 0},
    };
    for (const auto& c : cases) EXPECT_EQ(PartsRotateBehaviour::AimStep(c.r), c.step) << c.name;
}

TEST_F(LocalPlayerTest, ASlowCircleSendsEachAimStepOnceAndStillnessSendsNone) {
    auto rotate = user->AddBehaviour<PartsRotateBehaviour>();
    EXPECT_FLOAT_EQ(rotate->MaxRange, 10) << "the range comes from the session's stat map";
    std::vector<int> steps;
    // The circle stops at 359.9 degrees, just short of its start. It begins in step 8 and ends in
    // step 7, so step 8 is not entered twice and 33 messages are expected, not 34.
    for (int tenth = 0; tenth < 3600; ++tenth) {
        const float a = static_cast<float>(tenth) * 0.1f * 3.14159265f / 180.0f;
        // The minus sign turns the direction clockwise, the way the steps are counted.
        user->movingDirection = glm::vec3(std::cos(a), -std::sin(a), 0);
        rotate->LateTick();
        rotate->LateTick();  // holding still sends nothing
    }
    for (const auto& s : sent) {
        ASSERT_EQ(s.code, kUpdateAim);
        ASSERT_EQ(s.ints.size(), 1u);
        steps.push_back(s.ints[0]);
    }
    // A sorted copy counts the distinct steps, while the original keeps the order in which they
    // were sent. Both sizes must be 33: the first shows that no step is missing, the second that
    // none is repeated.
    std::vector<int> sorted = steps;
    std::sort(sorted.begin(), sorted.end());
    sorted.erase(std::unique(sorted.begin(), sorted.end()), sorted.end());
    EXPECT_EQ(sorted.size(), 33u);
    EXPECT_EQ(steps.size(), 33u) << "each step once";
    EXPECT_EQ(steps.front(), 8);
}

TEST_F(LocalPlayerTest, ATapSendsOneWeaponUseAndClearsTheAimAtOnce) {
    auto aim = user->AddBehaviour<AimBehaviour>();
    EXPECT_EQ(stick->onDrageListener, aim.get());
    stick->OnStartDrag.Invoke();
    EXPECT_EQ(hud->aimCount, 1);
    // A push of 0.1 ends as a tap, where the 0.8 of the next test is held after the release.
    stick->input = {0.1f, 0};
    engine::PointerEventData e;
    aim->OnDrag(e);
    aim->LateTick();
    EXPECT_FLOAT_EQ(user->aimDirection.x, 0.1f);
    stick->OnEndDrag.Invoke();
    EXPECT_EQ(user->aimDirection, glm::vec3(0.0f)) << "cleared in the release frame";
    EXPECT_FALSE(aim->isAiming);
    EXPECT_EQ(Count(kWeaponUse), 1);
    // The stick's input still reads 0.1 here, so another late step must not bring the aim back.
    aim->LateTick();
    EXPECT_EQ(user->aimDirection, glm::vec3(0.0f));
}

TEST_F(LocalPlayerTest, ADraggedAimIsHeldForThreeTenthsAfterTheRelease) {
    auto aim = user->AddBehaviour<AimBehaviour>();
    engine::PointerEventData e;
    stick->OnStartDrag.Invoke();
    stick->input = {0, -0.8f};
    aim->OnDrag(e);
    stick->input = {0, 0};
    aim->OnDrag(e);  // a zero direction keeps the last one
    EXPECT_EQ(aim->lastUpdateDirection, glm::vec2(0, -0.8f));
    // The input is put back before the release, so that the stick is let go at 0.8 and not at
    // zero.
    stick->input = {0, -0.8f};
    stick->OnEndDrag.Invoke();
    EXPECT_EQ(Count(kWeaponUse), 1);
    EXPECT_TRUE(aim->isAiming);
    Frames(10);  // 0.2 s
    EXPECT_TRUE(aim->isAiming);
    EXPECT_FLOAT_EQ(user->aimDirection.y, -0.8f);
    EXPECT_FLOAT_EQ(user->movingDirection.y, -0.8f);
    // The first ten frames end at 0.2 s, inside the hold of 0.3 s, and these ten end at 0.4 s,
    // past it.
    Frames(10);
    EXPECT_FALSE(aim->isAiming);
    EXPECT_EQ(user->aimDirection, glm::vec3(0.0f));
    // The aim had also turned the movement direction, and the end of the hold clears the aim but
    // leaves this one.
    EXPECT_FLOAT_EQ(user->movingDirection.y, -0.8f) << "the facing falls back to the last movement";
}

TEST_F(LocalPlayerTest, ThePlayerDestroyedDuringTheHoldOrAStickGoneLeavesNothingBehind) {
    auto aim = user->AddBehaviour<AimBehaviour>();
    stick->OnStartDrag.Invoke();
    stick->input = {0.9f, 0};
    stick->OnEndDrag.Invoke();
    engine::Destroy(user->gameObject());
    // Thirty frames are 0.6 s, twice the hold, so whatever the release had left waiting comes due
    // after the player is gone.
    Frames(30);
    EXPECT_EQ(stick->onDrageListener, nullptr) << "the ended behaviour is no longer the drag listener";
    stick->OnEndDrag.Invoke();
    EXPECT_EQ(Count(kWeaponUse), 1) << "the ended behaviour no longer hears the stick";

    // With the stick gone, a new AimBehaviour finds none to listen to. Nothing is compared from
    // here on: the test passes if adding, stepping and destroying it run through.
    engine::Destroy(stick->gameObject());
    Frames(1);
    auto& other = engine::GameObject::Create("Other").AddComponent<UserController>();
    auto inert = other.AddBehaviour<AimBehaviour>();
    inert->LateTick();
    engine::Destroy(other.gameObject());
    Frames(1);
}

class AutoAttackTest : public LocalPlayerTest {
protected:
    void SetUp() override {
        LocalPlayerTest::SetUp();
        SessionManager::Instance()->SetAutoAttackActive(true);
        autoAttack = user->AddBehaviour<AutoAttackBehaviour>();
    }
    // Whole frames are run instead of single late steps, so the behaviour's waiting time grows by
    // 0.02 s per frame.
    void Late(int n = 1) {
        for (int i = 0; i < n; ++i) {
            engine::Engine::Tick(0.02);
        }
    }
    // The weapon is released the way a server message would do it, through the notification for
    // code 100023, and not by setting the behaviour's flag.
    void SkillAvailable() {
        auto record = std::make_shared<Quorlo::Network::Data::IntResponseData>();
        Quorlo::Common::DataNotificationManager<Quorlo::Network::Data::IntResponseData>::GetInstance()->Notify(100023, record);
    }
    std::shared_ptr<AutoAttackBehaviour> autoAttack;
};

// Two conditions must meet: the server has released the weapon, and 0.1 s has built up. Four
// frames make 0.08 s and are too few, six make 0.12 s and send. During the next fifty frames the
// time is long reached but the release is missing, so the request follows in the first frame after
// it.
TEST_F(AutoAttackTest, OneRequestThenNoneUntilTheServerReenablesTheWeapon) {
    Monster(2, kNormalType, {5, 0, 0});
    Late();
    EXPECT_EQ(Count(kWeaponUse), 1) << "the first request goes out at the first late step";
    SkillAvailable();
    Late(4);
    EXPECT_EQ(Count(kWeaponUse), 1) << "0.1 s must accumulate first";
    Late(2);
    EXPECT_EQ(Count(kWeaponUse), 2);
    Late(50);
    EXPECT_EQ(Count(kWeaponUse), 2) << "nothing before the server re-enables the weapon";
    SkillAvailable();
    Late();
    EXPECT_EQ(Count(kWeaponUse), 3) << "the time waited counts";
}

// The limit itself is outside: at range 10 a target at 9.2 is attacked and one at 9.3 is not. The
// weapon decides what counts as a target: the drill passes over a monster at 5, the gun an ore at
// 5.
TEST_F(AutoAttackTest, ReachIsStrictlyInsideNinetyThreeHundredthsOfTheRange) {
    struct Case {
        const char* name;
        int weapon;  // WeaponType
        int type;
        float distance;  // share of the range
        int requests;
    } cases[] = {
        {"monster at 0.92", 0, kNormalType, 0.92f, 1},
        {"monster at 0.93", 0, kNormalType, 0.93f, 0},
        {"drill among monsters only", 2, kNormalType, 0.5f, 0},
        {"drill, ore at 0.92", 2, kOreType, 0.92f, 1},
        {"drill, ore at 0.93", 2, kOreType, 0.93f, 0},
        {"gun, only an ore", 0, kOreType, 0.5f, 0},
    };
    int index = 10;
    for (const auto& c : cases) {
        auto& m = Monster(++index, c.type, {c.distance * 10.0f, 0, 0});
        user->weaponType = static_cast<UserController::WeaponType>(c.weapon);
        // The weapon is released and more than the needed 0.1 s is already waiting, so a row
        // without a request can be explained by target and distance alone.
        autoAttack->isSkillAvailable = true;
        autoAttack->deltaTime = 0.34f;
        sent.clear();
        autoAttack->LateTick();
        EXPECT_EQ(Count(kWeaponUse), c.requests) << c.name;
        // The target is taken out of the registry before it is destroyed, and a frame runs
        // afterwards, so that the next row meets just its own target.
        registry->Unregister(m.gameIndex);
        engine::Destroy(m.gameObject());
        Late();
    }
}

TEST_F(AutoAttackTest, AutoAimStillReachesATargetAtNinetyThreeHundredths) {
    user->weaponType = UserController::WeaponType::Drill;
    Monster(3, kNormalType, {2, 0, 0});
    // The ore at 9.3 lies within the full range of 10 that aiming uses, but not below the 9.3 at
    // which attacking ends.
    Monster(4, kOreType, {0, 9.3f, 0});
    auto rotate = user->AddBehaviour<PartsRotateBehaviour>();
    rotate->LateTick();
    EXPECT_EQ(rotate->nearestOreController.Get()->gameIndex, 4) << "a drill aims at the ore, not the nearer monster";
    // The direction is the full offset to the target and not a unit vector, so its length is the
    // distance.
    EXPECT_FLOAT_EQ(user->autoAimDirection.y, 9.3f);
    autoAttack->LateTick();
    EXPECT_EQ(Count(kWeaponUse), 0);
}

TEST_F(AutoAttackTest, NoWeaponOrNoAmmunitionAccruesNoTime) {
    Monster(2, kNormalType, {1, 0, 0});
    struct Case {
        const char* name;
        int mp;
        bool switchedOn;
        bool accrues;
    } cases[] = {{"mp 0", 0, true, false}, {"switched off", 8, false, false}, {"mp -1", -1, true, true}};
    for (const auto& c : cases) {
        login->itemEquipments.find(30000)->second.mp = c.mp;
        SessionManager::Instance()->SetAutoAttackActive(c.switchedOn);
        // Keeping the weapon locked stops any request from going out and starting the time again,
        // so the value read afterwards shows just whether time was counted. An mp of 0 stops the
        // count, while -1 lets it run.
        autoAttack->isSkillAvailable = false;
        autoAttack->deltaTime = 0;
        Late(5);
        EXPECT_EQ(autoAttack->deltaTime > 0, c.accrues) << c.name;
    }
    // Writing the field tells nobody, so the event is raised by hand. The field comes first so
    // that a listener reading it finds the new page.
    login->equipWeaponIndex = 1;  // an empty page
    SessionManager::Instance()->OnUpdateWeaponIndex.Raise(1);
    autoAttack->deltaTime = 0;
    Late(5);
    EXPECT_EQ(autoAttack->deltaTime, 0) << "no weapon on the page";
}

TEST_F(LocalPlayerTest, SearchOffersTheNearestObjectAfterEachMove) {
    auto search = user->AddBehaviour<SearchBehaviour>();
    // The HUD is given values that a search would not choose, so the change seen below must come
    // from the step itself.
    hud->OnInteract(true, 99);
    search->Tick();
    EXPECT_FALSE(hud->interactEnabled);
    EXPECT_EQ(hud->interactTargetIndex, -1) << "no objects";

    Object(20, {4, 0, 0});
    auto& guide = Object(21, {2, 0, 0});
    Object(22, {-2, 0, 0});  // as near as the guide, later in the registry
    // The small move is needed because a choice is made after a move. It also breaks the tie: the
    // guide is now 1.999 away and object 22 is 2.001.
    user->SetPosition({0.001f, 0, 0});
    search->Tick();
    EXPECT_TRUE(hud->interactEnabled);
    EXPECT_EQ(hud->interactTargetIndex, 21);

    hud->OnInteract(false, -5);
    search->Tick();
    EXPECT_EQ(hud->interactTargetIndex, -5) << "standing still keeps the choice";

    user->SetPosition({-1.0f, 0, 0});
    search->Tick();
    EXPECT_EQ(hud->interactTargetIndex, 22);
    // Object 22 is still the nearest but 3 away, which is out of reach. The offer is switched off
    // while the HUD keeps the last target index.
    user->SetPosition({-5.0f, 0, 0});
    search->Tick();
    EXPECT_FALSE(hud->interactEnabled) << "the nearest is 3 away";
    EXPECT_EQ(hud->interactTargetIndex, 22);

    user->SetPosition({2.5f, 0, 0});
    search->Tick();
    EXPECT_EQ(hud->interactTargetIndex, 21);
    // The player stands still from here on, so the new choice comes from the change in the
    // registry. Object 20 is 1.5 away and within reach.
    registry->Unregister(21);
    engine::Destroy(guide.gameObject());
    search->Tick();
    EXPECT_EQ(hud->interactTargetIndex, 20) << "an object leaving makes the choice again";
}

}  // namespace
