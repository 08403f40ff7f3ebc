// The one-shot skill and action reactions: sound, animation trigger, the local player's wait
// for the next skill, and that every push runs them anew.
#include <memory>
#include <string>

#include "PlayTestSupport.hpp"
#include "RoomTestSupport.hpp"
#include "app/SoundController.hpp"
#include "engine/animation/Animator.hpp"
#include "engine/audio/AudioOutput.hpp"
#include "engine/audio/AudioSource.hpp"
#include "network/metadata/ActionType.hpp"
#include "network/metadata/SkillType.hpp"
#include "play/behaviour/ActionBehaviour.hpp"
#include "play/behaviour/AutoAttackBehaviour.hpp"
#include "play/behaviour/SkillBehaviour.hpp"
#include "play/member/MonsterController.hpp"
#include "play/member/UserController.hpp"

namespace {

using namespace playtest;
using namespace Zelk::Scene::Play::Behaviour;

// Gives each test a room with the local player (index 1), Bob (index 2) and a monster (index 10),
// plus metadata for skill 40 and actions 50 and 51. The tests push server messages and then read
// three things: the voices the silent output has recorded, the animator parameters and the
// behaviours left on the members.
class SkillActionTest : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        hud->worldCanvas = &engine::GameObject::Create("World Canvas");
        // Must come before the lookup below, whose result is used without a null check.
        InstallMetaData();
        auto* loader = engine::FindFirstObjectOfType<Zelk::Common::Controller::ResourceLoader>();
        auto skill = std::make_shared<Zelk::Network::MetaData::SkillType>();
        skill->id = 40;
        skill->skillSoundResource = "Blast";
        loader->skillTypes.emplace({skill});
        auto shoot = std::make_shared<Zelk::Network::MetaData::ActionType>();
        shoot->id = 50;
        shoot->actionAnimation = "Attack";
        shoot->actionSound = "Swing";
        auto quiet = std::make_shared<Zelk::Network::MetaData::ActionType>();
        quiet->id = 51;  // no animation, no sound
        loader->actionTypes.emplace({shoot, quiet});

        // The output is held globally as a pointer to a member of this fixture, so TearDown has to
        // take it back.
        engine::AudioOutput::Set(&audio);
        auto& object = engine::GameObject::Create("Sound");
        object.AddComponent<engine::AudioSource>();
        object.AddComponent<engine::AudioSource>();
        sound = &object.AddComponent<SoundController>();
        engine::Engine::Tick(0.02);
        sound->sfxOn = true;
        sound->sfxVolume = 1;
        // Clips go straight into the cache under the names the metadata uses. The path ends in the
        // clip name ("/nowhere/Blast"), and that is the part Played looks for.
        for (const char* clip : {"Blast", "Swing"}) sound->cachedClip[clip] = engine::AudioClip{clip, std::string("/nowhere/") + clip};

        auto room = Room(5, 1);
        room->userList = {User(1, "me"), User(2, "Bob", 30000, 0)};
        room->monsterList = {Monster(10, 1, 20000, 0)};
        // The room push is what creates the members, so the registry lookups have to follow it.
        Push(10001, room);
        me = registry->GetMember<UserController>(1);
        bob = registry->GetMember<UserController>(2);
        monster = registry->GetMember<MonsterController>(10);
        // These stop a test early when the room was not built, since the test bodies use the
        // pointers unchecked.
        ASSERT_NE(me, nullptr);
        ASSERT_NE(bob, nullptr);
        ASSERT_NE(monster, nullptr);
    }
    // The scene goes first, while the output is still set. The pointer is cleared afterwards
    // because `audio` dies with this class, before the base fixture's destructor runs.
    void TearDown() override {
        SceneFixture::TearDown();
        engine::AudioOutput::Set(nullptr);
    }

    // Goes in through Push like the room itself, so a test covers the whole way from message code
    // to reaction.
    static void Skill(int index, int type) {
        auto d = std::make_shared<D::SkillUseData>();
        d->gameIndex = index;
        d->skillTypeId = type;
        Push(100020, d);
    }
    static void Action(int index, int type) {
        auto d = std::make_shared<D::ActionData>();
        d->gameIndex = index;
        d->actionTypeId = type;
        d->degree = 90;
        Push(100007, d);
    }
    // Counts by file name over all voices recorded since SetUp. Nothing resets the list, so
    // expected counts add up within a test.
    int Played(const std::string& clip) const {
        int n = 0;
        for (const auto& v : audio.Voices()) n += v.file.find(clip) != std::string::npos ? 1 : 0;
        return n;
    }
    // Reuses an animator found on the object or its children and adds one only if there is none. A
    // null trigger leaves the parameters as they are, which gives an animator without "Attack".
    static engine::Animator& AnimatorWith(engine::GameObject& object, const char* trigger) {
        auto* animator = object.GetComponentInChildren<engine::Animator>();
        if (animator == nullptr) animator = &object.AddComponent<engine::Animator>();
        if (trigger != nullptr) animator->AddParameter(trigger, engine::AnimatorParameterType::Trigger);
        return *animator;
    }

    engine::SilentAudioOutput audio;
    SoundController* sound = nullptr;
    // Borrowed from the scene and valid only while their objects live; the fixture never deletes
    // them.
    UserController* me = nullptr;
    UserController* bob = nullptr;
    MonsterController* monster = nullptr;
};

TEST_F(SkillActionTest, EverySkillUsePlaysItsSoundAndLeavesNoBehaviourBehind) {
    Skill(2, 40);
    Skill(2, 40);
    EXPECT_EQ(Played("Blast"), 2) << "a one-shot runs anew at every push";
    EXPECT_EQ(bob->GetBehaviour<SkillBehaviour>(), nullptr);
    Skill(2, 99);  // unknown type: no sound, nothing kept
    // The total is checked here, not Played("Blast"), so that a sound under any other name would
    // show as well.
    EXPECT_EQ(audio.Voices().size(), 2u);
    EXPECT_EQ(bob->GetBehaviour<SkillBehaviour>(), nullptr);
}

TEST_F(SkillActionTest, OnlyTheLocalPlayersSkillStopsItsAutoAttackUntilTheServerAllowsIt) {
    // The local player already has this behaviour once the room is in; Bob has to be given one by
    // hand.
    auto mine = me->GetBehaviour<AutoAttackBehaviour>();
    ASSERT_NE(mine, nullptr);
    auto theirs = bob->AddBehaviour<AutoAttackBehaviour>();
    Skill(2, 40);
    EXPECT_TRUE(mine->isSkillAvailable);
    EXPECT_TRUE(theirs->isSkillAvailable) << "another player's skill leaves its own flag alone";
    Skill(1, 99);  // even an unknown skill type is a skill used
    EXPECT_FALSE(mine->isSkillAvailable);
    // The response carries no value set by the test; the arrival of the push is enough to raise
    // the flag again.
    auto available = std::make_shared<Quorlo::Network::Data::IntResponseData>();
    Push(100023, available);
    EXPECT_TRUE(mine->isSkillAvailable);
}

TEST_F(SkillActionTest, AnActionTriggersAPlayersAnimatorAndAMonstersOnlyWhenItHasTheParameter) {
    auto& bobs = AnimatorWith(bob->gameObject(), "Attack");
    Action(2, 50);
    EXPECT_TRUE(bobs.GetBool("Attack"));
    EXPECT_EQ(Played("Swing"), 1);
    EXPECT_EQ(bob->GetBehaviour<ActionBehaviour>(), nullptr);

    auto& without = AnimatorWith(monster->gameObject(), nullptr);
    Action(10, 50);
    // The parameter was never added, so false here means that the action neither set nor created
    // it.
    EXPECT_FALSE(without.GetBool("Attack"));
    EXPECT_EQ(Played("Swing"), 2) << "the sound plays whether or not a trigger was set";
    // The same push now sets the trigger, so the parameter is looked for at each action and not
    // remembered from the first one.
    without.AddParameter("Attack", engine::AnimatorParameterType::Trigger);
    Action(10, 50);
    EXPECT_TRUE(without.GetBool("Attack"));
    EXPECT_EQ(monster->GetBehaviour<ActionBehaviour>(), nullptr);
}

TEST_F(SkillActionTest, AnActionWithoutAnimationOrOfAnUnknownTypeSetsNothingAndPlaysNothing) {
    // Bob's animator does have the trigger, so false below comes from the action type and not from
    // a missing parameter.
    auto& bobs = AnimatorWith(bob->gameObject(), "Attack");
    Action(2, 51);
    Action(2, 77);
    EXPECT_FALSE(bobs.GetBool("Attack"));
    EXPECT_TRUE(audio.Voices().empty());
    EXPECT_EQ(bob->GetBehaviour<ActionBehaviour>(), nullptr);
}

TEST_F(SkillActionTest, WithoutASoundPlayerTheReactionsStillRun) {
    // The tick lets the destruction take effect before the pushes. From here on `sound` points to
    // a dead object and must not be used.
    engine::Destroy(sound->gameObject());
    engine::Engine::Tick(0.02);
    auto& bobs = AnimatorWith(bob->gameObject(), "Attack");
    Action(2, 50);
    // Sent for the local player, because the wait flag checked below changes for no one else.
    Skill(1, 40);
    EXPECT_TRUE(bobs.GetBool("Attack"));
    EXPECT_FALSE(me->GetBehaviour<AutoAttackBehaviour>()->isSkillAvailable);
    EXPECT_TRUE(audio.Voices().empty());
}

}  // namespace
