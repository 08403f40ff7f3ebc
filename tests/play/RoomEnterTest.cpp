// The room entry (first, same map, new map), the spawns and their behaviours, the removal
// of each kind and the registry's lifetime.
#include <string>
#include <vector>

#include "PlayTestSupport.hpp"
#include "RoomTestSupport.hpp"
#include "engine/Scene.hpp"
#include "login/session/SessionManager.hpp"
#include "network/SocketManager.hpp"
#include "network/QuorloResponseCode.hpp"
#include "network/RPGResponseCode.hpp"
#include "play/behaviour/AimBehaviour.hpp"
#include "play/behaviour/AutoAttackBehaviour.hpp"
#include "play/behaviour/FXLoadBehaviour.hpp"
#include "play/behaviour/JoystickBehaviour.hpp"
#include "play/behaviour/LoadAttackModelBehaviour.hpp"
#include "play/behaviour/LoadUserModelBehaviour.hpp"
#include "play/behaviour/MoveBehaviour.hpp"
#include "play/behaviour/PartsRotateBehaviour.hpp"
#include "play/behaviour/SearchBehaviour.hpp"
#include "play/behaviour/UpdateMonsterAttributeBehaviour.hpp"
#include "play/behaviour/UpdateUserAttributeBehaviour.hpp"
#include "play/member/AttackController.hpp"
#include "play/member/ItemController.hpp"
#include "play/member/MonsterController.hpp"
#include "play/member/ObjectController.hpp"
#include "play/member/UserController.hpp"

namespace {

using namespace playtest;
using namespace Zelk::Scene::Play::Behaviour;

constexpr int kRoomEnter = 10001;

// Records spawns and removals as text in the order they are raised, so a test can compare a whole
// sequence at once. Items and attacks add no line when they spawn, but the removal of any kind
// does.
class RoomEnterTest : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        InstallMetaData();
        adds = scene->OnAddUser.Add([this](int i, UserController*) { events.push_back("user " + std::to_string(i)); });
        addm = scene->OnAddMonster.Add([this](int i, MonsterController*) { events.push_back("monster " + std::to_string(i)); });
        addo = scene->OnAddObject.Add([this](int i, ObjectController*) { events.push_back("object " + std::to_string(i)); });
        rem = scene->OnRemoveMember.Add([this](int i) { events.push_back("remove " + std::to_string(i)); });
    }

    // Seven members, one or two of each kind, with index ranges that tell the kinds apart: users
    // from 1, monsters from 10, item 20, object 30 and attack 40. Monster 11 is the boss.
    std::shared_ptr<ZelkRoomDetailData> FullRoom(int mapId) {
        auto room = Room(mapId, 1);
        room->userList = {User(1, "me", 10000, 20000), User(2, "Bob")};
        room->monsterList = {Monster(10, 1), Monster(11, 2, 50000, 0)};
        D::ItemRoomMemberData item;
        item.gameIndex = 20;
        item.x = 30000;
        item.z = 40000;
        // No source monster, so the item has no flight and stands at its own place, (3, 4).
        item.monsterGameIndex = -1;
        room->itemList = {item};
        D::ObjectRoomMemberData npc;
        npc.gameIndex = 30;
        room->objectList = {npc};
        D::AttackRoomMemberData attack;
        attack.gameIndex = 40;
        attack.parentGameIndex = -1;
        attack.attackTypeId = 8;
        attack.angleDegree = 30;
        attack.moveData = Move(40, 0, 0);
        room->attackList = {attack};
        return room;
    }

    std::vector<std::string> events;
    // Declared after the event list and therefore destroyed before it, so the callbacks never
    // outlive the vector they write to.
    engine::Subscription adds, addm, addo, rem;
};

// Accepts null, so a member that failed to spawn turns into a failed expectation instead of a
// crash.
template <class B>
bool Has(RoomMemberController* m) {
    return m != nullptr && m->HasBehaviour<B>();
}

TEST_F(RoomEnterTest, FirstEntryBuildsTheMapAndSpawnsEveryKindInOrder) {
    Push(kRoomEnter, FullRoom(5));
    EXPECT_EQ(map->builds, 1);
    EXPECT_EQ(map->CurLocationMapId(), 5);
    EXPECT_EQ(registry->MemberIndexes(), (std::vector<int>{1, 2, 10, 11, 20, 30, 40}));
    // Users come first, then monsters, then objects. The item and the attack are registered too,
    // as the index list above shows, but raise no event here.
    EXPECT_EQ(events, (std::vector<std::string>{"user 1", "user 2", "monster 10", "monster 11", "object 30"}));

    auto* me = registry->GetMember<UserController>(1);
    ASSERT_NE(me, nullptr);
    EXPECT_EQ(registry->MyMemberController(), me);
    // The record's (10000, 20000) is divided by 10000, and its z becomes the scene's y.
    EXPECT_EQ(me->Position(), glm::vec3(1, 2, 0));
    EXPECT_TRUE(Has<MoveBehaviour>(me) && Has<LoadUserModelBehaviour>(me) && Has<FXLoadBehaviour>(me) &&
                Has<PartsRotateBehaviour>(me) && Has<UpdateUserAttributeBehaviour>(me));
    // These four belong to the local player alone; Bob is checked below for the lack of the
    // joystick.
    EXPECT_TRUE(Has<SearchBehaviour>(me) && Has<JoystickBehaviour>(me) && Has<AimBehaviour>(me) && Has<AutoAttackBehaviour>(me));
    EXPECT_EQ(camera->Target(), &me->gameObject());
    EXPECT_TRUE(hud->blocksRaycasts);

    auto* bob = registry->GetMember<UserController>(2);
    ASSERT_NE(bob, nullptr);
    EXPECT_FALSE(Has<JoystickBehaviour>(bob));
    EXPECT_TRUE(Has<MoveBehaviour>(bob));

    auto* monster = registry->GetMember<MonsterController>(11);
    EXPECT_TRUE(Has<MoveBehaviour>(monster) && Has<FXLoadBehaviour>(monster) && Has<UpdateMonsterAttributeBehaviour>(monster));
    EXPECT_EQ(registry->BossIndex(), 11);
    EXPECT_TRUE(hud->bossShown);

    auto* item = registry->GetMember<ItemController>(20);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->Position(), glm::vec3(3, 4, 0));
    auto* attack = registry->GetMember<AttackController>(40);
    ASSERT_NE(attack, nullptr);
    // The record's angle of 30 must show as 60 around z, so the server's angle is not copied
    // unchanged.
    EXPECT_NEAR(attack->EulerAngles().z, 60.0f, 1e-3);
    EXPECT_TRUE(Has<LoadAttackModelBehaviour>(attack) && Has<MoveBehaviour>(attack));

    // Kinds and unknown indexes.
    EXPECT_EQ(registry->GetMember<MonsterController>(1), nullptr);
    EXPECT_EQ(registry->GetMember<UserController>(99), nullptr);
    EXPECT_EQ(registry->Users().size(), 2u);
    EXPECT_EQ(registry->Monsters().size(), 2u);
    EXPECT_EQ(registry->Objects().size(), 1u);
    EXPECT_TRUE(registry->IsMyIndex(1));
    EXPECT_FALSE(registry->IsMyIndex(2));
}

// Entering the same map merges the new list into the members already there: Bob keeps his object,
// only user 3 raises an event, and boss 11, although no longer listed, raises no removal.
TEST_F(RoomEnterTest, TheSameMapKeepsMembersAndSpawnsOnlyNewOnes) {
    Push(kRoomEnter, FullRoom(5));
    auto* bob = registry->GetMember<UserController>(2);
    events.clear();
    // Cleared by hand, so the check at the end shows that the second entry does not bring the bar
    // back for a boss that is only left over.
    hud->bossShown = false;

    auto again = FullRoom(5);
    again->userList.push_back(User(3, "Cid"));
    again->monsterList.erase(again->monsterList.begin() + 1);  // the boss is no longer listed
    Push(kRoomEnter, again);

    EXPECT_EQ(map->builds, 1);
    EXPECT_EQ(registry->GetMember<UserController>(2), bob);
    EXPECT_EQ(events, (std::vector<std::string>{"user 3"}));
    // The boss bar is reset and the check runs again over the listed monsters only.
    EXPECT_EQ(registry->BossIndex(), -1);
    EXPECT_FALSE(hud->bossShown);
}

// All removals, in ascending index order, must come before the first spawn of the new map.
// Otherwise an index used in both rooms would meet its old member and be taken as already
// registered.
TEST_F(RoomEnterTest, ANewMapRemovesEveryMemberFirst) {
    Push(kRoomEnter, FullRoom(5));
    events.clear();
    auto next = Room(6, 7);
    next->userList = {User(7, "me again")};
    Push(kRoomEnter, next);
    EXPECT_EQ(map->builds, 2);
    EXPECT_EQ(events, (std::vector<std::string>{"remove 1", "remove 2", "remove 10", "remove 11", "remove 20", "remove 30",
                                                "remove 40", "user 7"}));
    EXPECT_EQ(registry->MemberIndexes(), (std::vector<int>{7}));
    // The old objects are still waiting for destruction when the push returns. One tick lets them
    // go, so only the new user is left under the root.
    engine::Engine::Tick(0.016);
    EXPECT_EQ(memberRoot->ChildCount(), 1u);
}

TEST_F(RoomEnterTest, EnterAndLeavePushes) {
    Push(kRoomEnter, FullRoom(5));
    events.clear();
    // An enter push for a registered index neither replaces the member nor raises an event, so the
    // list below starts with user 4.
    Push(10006, std::make_shared<ZelkUserRoomMemberData>(User(2, "again")));  // registered: nothing
    Push(10006, std::make_shared<ZelkUserRoomMemberData>(User(4, "Dee")));
    Push(100029, std::make_shared<D::MonsterRoomMemberData>(Monster(12, 1)));
    auto item = std::make_shared<D::ItemRoomMemberData>();
    item->gameIndex = 21;
    // The item adds nothing to the event list, so its arrival is checked through the registry.
    Push(100028, item);
    EXPECT_EQ(events, (std::vector<std::string>{"user 4", "monster 12"}));
    EXPECT_TRUE(registry->Contains(21));

    auto leave = [&](int index) {
        auto v = std::make_shared<Quorlo::Network::Data::IntResponseData>();
        v->value = index;
        Push(10007, v);
    };
    leave(11);  // the boss
    EXPECT_EQ(registry->BossIndex(), -1);
    EXPECT_FALSE(hud->bossShown);
    leave(99);  // unknown: ignored
    // The unknown index 99 raised nothing, so the boss's removal is still the last entry.
    EXPECT_EQ(events.back(), "remove 11");
    EXPECT_FALSE(registry->Contains(11));
}

TEST_F(RoomEnterTest, ARangedAttackOfAPlayerStartsAtItsMuzzle) {
    Push(kRoomEnter, FullRoom(5));
    auto* me = registry->GetMember<UserController>(1);
    me->muzzle = &me->gameObject();
    // Far from every other position in the test, so (9, 9) can only come from the muzzle.
    me->muzzlePosition = {9, 9, 0};
    // Every attack carries the same start of (10000, 10000), which is (1, 1) in the scene. The
    // position is read right after the push, before any tick can move the attack, so a result of
    // (1, 1) means the muzzle was not used.
    auto spawn = [&](int index, int parent, int type) {
        auto a = std::make_shared<D::AttackRoomMemberData>();
        a->gameIndex = index;
        a->parentGameIndex = parent;
        a->attackTypeId = type;
        a->moveData = Move(index, 10000, 10000);
        Push(100031, a);
        return registry->GetMember<AttackController>(index)->Position();
    };
    EXPECT_EQ(spawn(50, 1, 7), glm::vec3(9, 9, 0));
    EXPECT_EQ(spawn(51, 1, 8), glm::vec3(1, 1, 0));   // not ranged
    EXPECT_EQ(spawn(52, 10, 7), glm::vec3(1, 1, 0));  // a monster's
    EXPECT_EQ(spawn(53, 77, 7), glm::vec3(1, 1, 0));  // not registered
}

// Type 404 has no meta-data. The failed lookup must count as "not a boss" and must not keep the
// monster from being registered.
TEST_F(RoomEnterTest, AFailedMonsterLookupIsNoBossAndStillFinishesTheEntry) {
    auto room = Room(5, 1);
    room->monsterList = {Monster(10, 404)};
    Push(kRoomEnter, room);
    EXPECT_TRUE(registry->Contains(10));
    EXPECT_EQ(registry->BossIndex(), -1);
}

TEST_F(RoomEnterTest, LoadingAnotherSceneEndsTheRegistry) {
    Push(kRoomEnter, FullRoom(5));
    // A handle turns false once its object is destroyed, whereas the plain registry pointer would
    // dangle and must not be used after the scene change.
    engine::Handle<Zelk::Scene::Play::Controller::WorldPlayerSyncController> handle = registry;
    engine::SceneManager::Register("LoginScene", [] {});
    engine::SceneManager::LoadScene("LoginScene");
    engine::Engine::Tick(0.016);
    engine::Engine::Tick(0.016);
    EXPECT_FALSE(handle);
    // Asking for the instance again creates a new, empty registry, so nothing of the old room
    // carries over.
    auto* fresh = Zelk::Scene::Play::Controller::WorldPlayerSyncController::Instance();
    EXPECT_EQ(fresh->RoomDetailData(), nullptr);
    EXPECT_EQ(fresh->MemberCount(), 0u);
}

}  // namespace

namespace {

TEST_F(RoomEnterTest, EachEnteredMapIsVisitedOnce) {
    auto* session = ::SessionManager::Instance();
    // The session outlives this test, so the previous one is kept here and put back at the end.
    auto before = session->Session();
    auto login = std::make_shared<Zelk::Network::Data::ZelkLoginData>();
    login->visitMapIds = {3};
    session->SetSession(login);
    Push(kRoomEnter, Room(5, 1));
    Push(kRoomEnter, Room(3, 1));
    Push(kRoomEnter, Room(5, 1));
    // Map 3 was already in the list and map 5 is entered twice, yet each appears once: {3} becomes
    // {3, 5}. The session shares the login record, so the test can read the list from it directly.
    EXPECT_EQ(login->visitMapIds, (std::vector<int32_t>{3, 5}));
    session->SetSession(before);
}

}  // namespace

namespace {

TEST_F(RoomEnterTest, ANewConnectionEmptiesTheRegistryAndForgetsTheRoom) {
    auto& socket = engine::GameObject::Create("Socket").AddComponent<SocketManager>();
    Push(kRoomEnter, FullRoom(5));
    ASSERT_EQ(registry->MemberCount(), 7u);
    // Raises the event directly, without a real connection. That alone must drop all seven
    // members, the room data and the local index.
    socket.OnSocketConnected.Raise();
    EXPECT_EQ(registry->MemberCount(), 0u);
    EXPECT_EQ(registry->RoomDetailData(), nullptr);
    EXPECT_FALSE(registry->IsMyIndex(1));
    // The next room entry is a first one again.
    Push(kRoomEnter, FullRoom(5));
    // The map is the same one as before, but because the room was forgotten it is built a second
    // time instead of being merged.
    EXPECT_EQ(map->builds, 2);
    EXPECT_EQ(registry->MemberCount(), 7u);
}

}  // namespace
