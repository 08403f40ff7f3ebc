// The world pushes after the room entry: list pushes with members not in the room, attribute
// and boss updates, deaths, chat, quest markers, equipment, skills and the item flights.
#include <vector>

#include "PlayTestSupport.hpp"
#include "RoomTestSupport.hpp"
#include "network/records/common/ChatData.hpp"
#include "network/records/common/IntResponseData.hpp"
#include "play/behaviour/AttackedBehaviour.hpp"
#include "play/behaviour/AutoAttackBehaviour.hpp"
#include "play/behaviour/CharacterChatBehaviour.hpp"
#include "play/behaviour/CharacterDieBehaviour.hpp"
#include "play/behaviour/FXLoadBehaviour.hpp"
#include "play/behaviour/ItemObtainBehaviour.hpp"
#include "play/behaviour/LoadUserModelBehaviour.hpp"
#include "play/behaviour/MoveBehaviour.hpp"
#include "play/behaviour/UpdateMonsterAttributeBehaviour.hpp"
#include "play/behaviour/UpdateUserAttributeBehaviour.hpp"
#include "play/member/ItemController.hpp"
#include "play/member/MonsterController.hpp"
#include "play/member/ObjectController.hpp"
#include "play/member/UserController.hpp"
#include "play/ui/AimIndicator.hpp"

namespace {

using namespace playtest;
using namespace Zelk::Scene::Play::Behaviour;
using Zelk::Network::Data::ZelkUserAttribute;

// Every test starts inside room 5 as player 1, with users 2 and 3, ordinary monster 10, boss 11
// and object 30. Index 99 is never registered, so the tests use it for a member that is not in the
// room.
class PushDispatchTest : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        // The meta-data has to be there before the room is pushed, because the entry looks up each
        // monster's type to find the boss.
        InstallMetaData();
        aim = &engine::GameObject::Create("Aim").AddComponent<Zelk::Scene::Play::AimIndicator>();
        auto room = Room(5, 1);
        room->userList = {User(1, "me"), User(2, "Bob"), User(3, "Cid")};
        room->monsterList = {Monster(10, 1), Monster(11, 2)};
        D::ObjectRoomMemberData npc;
        npc.gameIndex = 30;
        room->objectList = {npc};
        Push(10001, room);
    }

    // Record for the pushes that carry nothing but a member index, such as a death (100002) or a
    // leave (10007).
    static std::shared_ptr<Quorlo::Network::Data::IntResponseData> Index(int value) {
        auto v = std::make_shared<Quorlo::Network::Data::IntResponseData>();
        v->value = value;
        return v;
    }
    // Each tuple is member index, attribute code and value. The list keeps the given order, which
    // lets a test put an unknown member ahead of valid ones.
    static std::shared_ptr<std::vector<D::UpdateAttributeData>> Attributes(std::vector<std::tuple<int, ZelkUserAttribute, int>> list) {
        auto out = std::make_shared<std::vector<D::UpdateAttributeData>>();
        for (auto [index, code, value] : list) {
            D::UpdateAttributeData a;
            a.gameIndex = index;
            a.attributeCode = code;
            a.attributeValue = value;
            out->push_back(a);
        }
        return out;
    }
    template <class T>
    T* At(int index) {
        // The result is null for an index that is not registered or belongs to another kind. The
        // tests dereference it directly, so ask only for members that the setup or an earlier push
        // has put in the room.
        return registry->GetMember<T>(index);
    }

    Zelk::Scene::Play::AimIndicator* aim = nullptr;
};

// Index 99 sits between two valid entries, so skipping it must not end the loop. A velocity of
// 20000 server units reads as 2, and the server's z becomes the scene's y, so -10000 in z gives
// (0, -1, 0). User 3 is not listed and stays still.
TEST_F(PushDispatchTest, AMoveListSkipsTheMemberThatIsNotInTheRoom) {
    auto list = std::make_shared<std::vector<D::MoveData>>();
    list->push_back(*Move(1, 10000, 0, 20000, 0));
    list->push_back(*Move(99, 10000, 0, 20000, 0));
    list->push_back(*Move(2, 0, 30000, 0, -10000));
    Push(100025, list);
    EXPECT_EQ(At<UserController>(1)->GetBehaviour<MoveBehaviour>()->MoveSpeed(), glm::vec3(2, 0, 0));
    EXPECT_EQ(At<UserController>(2)->GetBehaviour<MoveBehaviour>()->MoveSpeed(), glm::vec3(0, -1, 0));
    EXPECT_EQ(At<UserController>(3)->GetBehaviour<MoveBehaviour>()->MoveSpeed(), glm::vec3(0.0f));

    auto stops = std::make_shared<std::vector<D::StopData>>();
    D::StopData stop;
    stop.playerIndex = 1;
    // The stop carries its own position: 50000 becomes x = 5. Walking from 1 at speed 2 for 0.2
    // seconds would only reach 1.4, so the final check shows that the stop position wins.
    stop.baseX = 50000;
    stops->push_back(stop);
    Push(100026, stops);
    EXPECT_EQ(At<UserController>(1)->GetBehaviour<MoveBehaviour>()->MoveSpeed(), glm::vec3(0.0f));
    engine::Engine::Tick(0.2);
    EXPECT_NEAR(At<UserController>(1)->Position().x, 5.0f, 1e-5);
}

TEST_F(PushDispatchTest, AttributesReachEachKindAndOnlyTheBossHpReachesTheBar) {
    // Starts the bar from a known value, so that any write from the mixed list below would show.
    // Index 99 comes first to prove that the entries after it are still handled.
    hud->bossHp = 0;
    Push(100004, Attributes({{99, ZelkUserAttribute::HP, 1},
                             {10, ZelkUserAttribute::HP, 40},
                             {11, ZelkUserAttribute::MAX_HP, 70},
                             {2, ZelkUserAttribute::HP, 60},
                             {30, ZelkUserAttribute::HP, 60}}));
    EXPECT_EQ(At<MonsterController>(10)->GetBehaviour<UpdateMonsterAttributeBehaviour>()->updates, 1);
    EXPECT_EQ(At<UserController>(2)->GetBehaviour<UpdateUserAttributeBehaviour>()->updates, 1);
    EXPECT_EQ(hud->bossHp, 0);  // neither an ordinary monster nor the boss's MAX_HP
    Push(100004, Attributes({{11, ZelkUserAttribute::HP, 33}}));
    EXPECT_EQ(hud->bossHp, 33);
}

// The dead monster keeps its registration, since its die behaviour can still be read after the
// push. Only the death of the registered boss index hides the bar and resets that index to -1.
TEST_F(PushDispatchTest, AnOrdinaryDeathLeavesTheBossBarAndTheBossDeathEndsIt) {
    ASSERT_EQ(registry->BossIndex(), 11);
    Push(100002, Index(10));
    EXPECT_TRUE(At<MonsterController>(10)->HasBehaviour<MonsterDieBehaviour>());
    EXPECT_TRUE(hud->bossShown);
    EXPECT_EQ(registry->BossIndex(), 11);
    Push(100002, Index(11));
    EXPECT_FALSE(hud->bossShown);
    EXPECT_EQ(registry->BossIndex(), -1);
    // With no boss index left, a late HP update for 11 must no longer reach the bar.
    Push(100004, Attributes({{11, ZelkUserAttribute::HP, 1}}));
    EXPECT_NE(hud->bossHp, 1);
}

TEST_F(PushDispatchTest, TheLocalPlayersDeathAndLeave) {
    Push(100002, Index(1));
    // The local player's death ends a running aim drag and stops the HUD from taking input. Bob's
    // death further down leaves the count at 1, so this is tied to the local index.
    EXPECT_EQ(aim->endedDrags, 1);
    EXPECT_TRUE(At<UserController>(1)->HasBehaviour<UserDieBehaviour>());
    EXPECT_FALSE(hud->blocksRaycasts);
    Push(100002, Index(2));
    EXPECT_EQ(aim->endedDrags, 1);
    // The dead player's leave ends the aim drag again, then removes it through its death.
    Push(10007, Index(1));
    EXPECT_EQ(aim->endedDrags, 2);
    EXPECT_FALSE(registry->Contains(1));
    // The leave also clears the local member, so code that asks for it afterwards has to cope with
    // null.
    EXPECT_EQ(registry->MyMemberController(), nullptr);
}

// A second line reuses the balloon behaviour that is already on the speaker, which is why one
// behaviour counts two lines instead of being replaced and counting one.
TEST_F(PushDispatchTest, ChatSkipsSystemLinesAndRefreshesTheBalloon) {
    auto chat = [&](int speaker, Quorlo::Network::Data::ChatType type) {
        auto c = std::make_shared<Quorlo::Network::Data::ChatData>();
        c->speakerIndex = speaker;
        c->chatType = type;
        c->context = "hi";
        Push(6, c);
    };
    chat(2, Quorlo::Network::Data::ChatType::System);
    EXPECT_FALSE(At<UserController>(2)->HasBehaviour<CharacterChatBehaviour>());
    chat(2, Quorlo::Network::Data::ChatType::Chat);
    chat(2, Quorlo::Network::Data::ChatType::Chat);
    EXPECT_EQ(At<UserController>(2)->GetBehaviour<CharacterChatBehaviour>()->lines, 2);
    chat(30, Quorlo::Network::Data::ChatType::Chat);  // an object: not a character
    EXPECT_FALSE(At<ObjectController>(30)->HasBehaviour<CharacterChatBehaviour>());
}

TEST_F(PushDispatchTest, HitsGoToCharactersAndSkillsToPlayersOnly) {
    auto hit = std::make_shared<D::AttackedData>();
    hit->attackedGameIndex = 10;
    Push(100008, hit);
    // The same record is pushed again: both hits land on one behaviour, which counts them. The
    // record can be changed and reused below because each push has been handled by the time it
    // returns.
    Push(100008, hit);
    EXPECT_EQ(At<MonsterController>(10)->GetBehaviour<AttackedBehaviour>()->hits, 2);
    hit->attackedGameIndex = 30;
    Push(100008, hit);
    EXPECT_FALSE(At<ObjectController>(30)->HasBehaviour<AttackedBehaviour>());

    auto skill = std::make_shared<D::SkillUseData>();
    skill->gameIndex = 10;
    Push(100020, skill);  // a monster: logged and skipped
    EXPECT_TRUE(At<MonsterController>(10)->Behaviours().size() > 0);

    auto autoAttack = At<UserController>(1)->GetBehaviour<AutoAttackBehaviour>();
    // Set to false first, so that the true expected below can only come from the push. The skill
    // request record is left at its defaults and still frees the local player's skill.
    autoAttack->isSkillAvailable = false;
    Push(100019, std::make_shared<D::SkillRequestData>());
    EXPECT_TRUE(autoAttack->isSkillAvailable);
}

// The marker for monster 10 comes first and has to be passed over without ending the list.
// STATUS_FINISH for object 30 is then stored as the number 3.
TEST_F(PushDispatchTest, QuestMarkersOnlyReachObjects) {
    auto list = std::make_shared<std::vector<D::QuestMarkerData>>();
    D::QuestMarkerData a;
    a.gameIndex = 10;
    a.status = D::QuestMarkerStatus::STATUS_START;
    D::QuestMarkerData b;
    b.gameIndex = 30;
    b.status = D::QuestMarkerStatus::STATUS_FINISH;
    list->push_back(a);
    list->push_back(b);
    Push(100037, list);
    EXPECT_EQ(At<ObjectController>(30)->questStatus, 3);
}

TEST_F(PushDispatchTest, AnEquipmentPushReplacesOnlyTheEquipmentAndWeaponPage) {
    auto* bob = At<UserController>(2);
    // Spawning may already have built the model, so the test compares against this count and
    // expects exactly one more build.
    const int builds = bob->GetBehaviour<LoadUserModelBehaviour>()->builds;
    auto update = std::make_shared<ZelkUserRoomMemberData>();
    update->gameIndex = 2;
    // The name and hp differ from Bob's on purpose: the push must take over the weapon page and
    // the equipment but leave "Bob" and 100 as they were.
    update->name = "other";
    update->hp = 1;
    update->equipWeaponIndex = 2;
    Zelk::Network::Data::ZelkItemData sword;
    sword.itemId = 77;
    update->itemEquipments.insert(30000, sword);
    Push(100006, update);
    EXPECT_EQ(bob->userRoomMemberData->name, "Bob");
    EXPECT_EQ(bob->userRoomMemberData->hp, 100);
    EXPECT_EQ(bob->userRoomMemberData->equipWeaponIndex, 2);
    ASSERT_EQ(bob->userRoomMemberData->itemEquipments.size(), 1u);
    EXPECT_EQ(bob->GetBehaviour<LoadUserModelBehaviour>()->builds, builds + 1);
    // Nothing is checked after this push; the test passes if handling a non-player index simply
    // returns.
    update->gameIndex = 10;  // a monster: ignored
    Push(100006, update);
}

// The item's own place is (6, 2), from 60000 and 20000, but it first appears at its monster's
// position (2, 2) and flies from there. After 0.6 seconds it has arrived.
TEST_F(PushDispatchTest, AnItemFliesFromItsMonsterAndThePickUpTakesOver) {
    At<MonsterController>(10)->SetPosition({2, 2, 0});
    auto item = std::make_shared<D::ItemRoomMemberData>();
    item->gameIndex = 20;
    item->monsterGameIndex = 10;
    item->x = 60000;
    item->z = 20000;
    Push(100028, item);
    auto* field = At<ItemController>(20);
    EXPECT_EQ(field->Position(), glm::vec3(2, 2, 0));
    engine::Engine::Tick(0.6);
    EXPECT_NEAR(field->Position().x, 6.0f, 1e-4);

    // A second drop is picked up half-way: the entry flight ends there.
    auto second = std::make_shared<D::ItemRoomMemberData>(*item);
    second->gameIndex = 21;
    Push(100028, second);
    // Only 0.2 seconds into the flight, so the entry movement is still running when the pick-up
    // arrives. Were it to go on, the item would end at x = 6 and not at the picker's -4.
    engine::Engine::Tick(0.2);
    At<UserController>(2)->SetPosition({-4, 0, 0});
    auto obtain = std::make_shared<D::ObtainFieldItemData>();
    obtain->userGameIndex = 2;
    obtain->itemGameIndex = 21;
    Push(100034, obtain);
    for (int i = 0; i < 20; ++i) engine::Engine::Tick(0.1);
    EXPECT_NEAR(At<ItemController>(21)->Position().x, -4.0f, 1e-4);

    // Its leave plays the pick-up effect on the picker.
    auto fx = At<UserController>(2)->GetBehaviour<FXLoadBehaviour>();
    // Other effects may have played on the user before, so only the difference is compared.
    const int before = fx->instantiated;
    Push(10007, Index(21));
    EXPECT_EQ(fx->instantiated, before + 1);
    EXPECT_EQ(fx->lastPath, CharacterFXPath::FX_PRF_ST_GetItem);
}

// Most of this test passes by not crashing. The item's flight and the user's movement have both
// begun when their members leave, and the later ticks give any leftover step the chance to touch a
// destroyed object.
TEST_F(PushDispatchTest, MembersDestroyedMidFlightOrMidMoveAreLeftAlone) {
    auto item = std::make_shared<D::ItemRoomMemberData>();
    item->gameIndex = 20;
    item->monsterGameIndex = 10;
    item->x = 60000;
    Push(100028, item);
    auto list = std::make_shared<std::vector<D::MoveData>>();
    list->push_back(*Move(2, 10000, 0, 20000, 0));
    Push(100025, list);
    engine::Engine::Tick(0.1);
    Push(10007, Index(20));
    Push(10007, Index(2));
    // The registry is not told about this, so it may still hold index 10 when the stop and death
    // pushes for that index follow.
    engine::Destroy(At<MonsterController>(10)->gameObject());  // gone without a leave push
    for (int i = 0; i < 10; ++i) engine::Engine::Tick(0.1);
    Push(100025, list);
    auto stop = std::make_shared<std::vector<D::StopData>>(1);
    (*stop)[0].playerIndex = 10;
    Push(100026, stop);
    Push(100002, Index(10));
    EXPECT_FALSE(registry->Contains(2));
}

}  // namespace
