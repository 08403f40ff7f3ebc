// Server-driven movement: the correction spread over 0.15 s of frames, the integration in the
// fixed step, the facing of each kind and the players' move effect timer.
#include <memory>
#include <vector>

#include "PlayTestSupport.hpp"
#include "engine/MainThread.hpp"
#include "play/behaviour/FXLoadBehaviour.hpp"
#include "play/behaviour/MoveBehaviour.hpp"
#include "play/member/AttackController.hpp"
#include "play/member/MonsterController.hpp"
#include "play/member/UserController.hpp"

namespace {

using Zelk::Scene::Play::Behaviour::FXLoadBehaviour;
using Zelk::Scene::Play::Behaviour::MoveBehaviour;
using Facing = MoveBehaviour::Facing;

// Adds nothing to the shared fixture; the subclass only gives these tests a suite name of their
// own.
class MoveBehaviourTest : public playtest::EngineFixture {};

// Builds a member with controller type T that already carries a MoveBehaviour; leaving out the
// velocity means standing still. The reference points at a component of an engine object, so it
// must not be used once that object is destroyed.
template <class T>
T& Member(const glm::vec3& base, const glm::vec3& velocity = glm::vec3(0.0f)) {
    auto& member = engine::GameObject::Create("Member").AddComponent<T>();
    // The template keyword is required because the type of member depends on T; without it the <
    // would be parsed as less-than.
    member.template AddBehaviour<MoveBehaviour>({base, velocity});
    return member;
}

TEST_F(MoveBehaviourTest, EnterPutsTheMemberAtTheBaseWithoutACorrection) {
    auto& monster = Member<MonsterController>({3, 4, 0});
    EXPECT_EQ(monster.Position(), glm::vec3(3, 4, 0));
    // 0.1 s is shorter than the 0.15 s correction, so one started on entry would still be running
    // here.
    engine::Engine::Tick(0.1);
    EXPECT_EQ(monster.Position(), glm::vec3(3, 4, 0));
}

TEST_F(MoveBehaviourTest, TheCorrectionAddsExactlyTheOffsetWhateverTheFrames) {
    // Both sets add up to 0.2 s, past the 0.15 s. In the first, 0.05 s remain when the 0.1 s frame
    // arrives; in the second, one frame is longer than the whole correction. The share applied has
    // to be capped at what is left, and the comparison below is exact.
    const std::vector<std::vector<double>> frameSets = {{0.05, 0.05, 0.1}, {0.2}};
    for (const auto& frames : frameSets) {
        auto& monster = Member<MonsterController>({0, 0, 0});
        monster.RefreshBehaviour<MoveBehaviour>({glm::vec3(1, -2, 0), glm::vec3(0.0f)});
        for (double dt : frames) engine::Engine::Tick(dt);
        EXPECT_EQ(monster.Position(), glm::vec3(1, -2, 0));
        engine::Engine::Tick(0.1);  // settled: nothing more
        EXPECT_EQ(monster.Position(), glm::vec3(1, -2, 0));
    }
}

TEST_F(MoveBehaviourTest, TheCorrectionIsSpreadLinearlyOverItsTime) {
    auto& monster = Member<MonsterController>({0, 0, 0});
    // A third of the time must give a third of the offset: 1.5 * 0.05 / 0.15 = 0.5.
    monster.RefreshBehaviour<MoveBehaviour>({glm::vec3(1.5f, 0, 0), glm::vec3(0.0f)});
    engine::Engine::Tick(0.05);
    EXPECT_NEAR(monster.Position().x, 0.5f, 1e-5);
}

TEST_F(MoveBehaviourTest, TheVelocityIsIntegratedEachFixedStepOnTopOfTheCorrection) {
    auto& monster = Member<MonsterController>({0, 0, 0});
    monster.RefreshBehaviour<MoveBehaviour>({glm::vec3(1, 0, 0), glm::vec3(0, 2, 0)});
    // The two movements show on separate axes: the correction brings x to 1, the integration gives
    // y = 10 * 0.02 * 2 = 0.4.
    engine::Engine::Tick(0.2);  // ten fixed steps of 0.02
    EXPECT_NEAR(monster.Position().x, 1.0f, 1e-5);
    EXPECT_NEAR(monster.Position().y, 0.4f, 1e-4);
    // A stop ends the integration at once and pulls the member to the stop point.
    monster.RefreshBehaviour<MoveBehaviour>({glm::vec3(1, 1, 0), glm::vec3(0.0f)});
    // The new correction covers the remaining 0.6 in y; a velocity still being integrated would
    // carry y past 1.
    engine::Engine::Tick(0.2);
    EXPECT_NEAR(monster.Position().y, 1.0f, 1e-5);
}

// One row of the facing table: the x velocity, the facing expected of a player and of a monster,
// and the monster's turn about y in degrees. The kinds differ at 0, where a player faces right and
// a monster left.
struct FacingCase {
    float vx;
    Facing user;
    Facing monster;
    float monsterYaw;
};

TEST_F(MoveBehaviourTest, FacingTable) {
    const std::vector<FacingCase> cases = {
        {-1, Facing::Left, Facing::Left, 0},
        {0, Facing::Right, Facing::Left, 0},
        {1, Facing::Right, Facing::Right, 180},
    };
    for (const auto& c : cases) {
        // y is 1 in each row so that the member is moving even when vx is 0; a zero vector would
        // count as a stop.
        const glm::vec3 velocity(c.vx, 1, 0);
        auto& user = Member<UserController>({0, 0, 0});
        user.RefreshBehaviour<MoveBehaviour>({glm::vec3(0.0f), velocity});
        EXPECT_EQ(user.GetBehaviour<MoveBehaviour>()->Direction(), c.user) << c.vx;
        EXPECT_NEAR(glm::length(user.EulerAngles()), 0.0f, 1e-3) << "players are not turned";
        // Only the x part of the velocity is kept, so the y of 1 must not show up here.
        EXPECT_EQ(user.movingDirection, glm::vec3(c.vx, 0, 0)) << c.vx;

        auto& monster = Member<MonsterController>({0, 0, 0});
        monster.RefreshBehaviour<MoveBehaviour>({glm::vec3(0.0f), velocity});
        EXPECT_EQ(monster.GetBehaviour<MoveBehaviour>()->Direction(), c.monster) << c.vx;
        // Turned about y only: its right points along -x when turned by 180 degrees.
        EXPECT_NEAR(monster.Transform().Right().x, c.monsterYaw == 180 ? -1.0f : 1.0f, 1e-4) << c.vx;
        EXPECT_NEAR(monster.Transform().Up().y, 1.0f, 1e-4) << c.vx;

        // The attack gets its velocity on entry instead of by a refresh. Its facing is Left for
        // either sign, and its z turn of 60 degrees must survive. Forward still pointing along +z
        // shows that it was not turned about x or y.
        auto& attack = engine::GameObject::Create("Attack").AddComponent<AttackController>();
        attack.SetEulerAngles({0, 0, 60});
        attack.AddBehaviour<MoveBehaviour>({glm::vec3(0.0f), velocity});
        EXPECT_EQ(attack.GetBehaviour<MoveBehaviour>()->Direction(), Facing::Left) << c.vx;
        EXPECT_NEAR(attack.EulerAngles().z, 60.0f, 1e-3) << c.vx;
        EXPECT_NEAR(attack.Transform().Forward().z, 1.0f, 1e-4) << c.vx;
    }
}

TEST_F(MoveBehaviourTest, AStandingPushKeepsThePlayersMovingDirection) {
    // Entering with a velocity already sets movingDirection, the value that the zero push below
    // must leave alone.
    auto& user = Member<UserController>({0, 0, 0}, {-2, 0, 0});
    user.RefreshBehaviour<MoveBehaviour>({glm::vec3(0.0f), glm::vec3(0.0f)});
    EXPECT_EQ(user.movingDirection, glm::vec3(-2, 0, 0));
    // This is movement, not a stop, since y is 3; the x part of 0 is therefore written and
    // replaces -2.
    user.RefreshBehaviour<MoveBehaviour>({glm::vec3(0.0f), glm::vec3(0, 3, 0)});
    EXPECT_EQ(user.movingDirection, glm::vec3(0.0f));
}

TEST_F(MoveBehaviourTest, TheMoveEffectFirstTicksAFrameAfterTheSpawnAndStopsWithTheMember) {
    UserController* user = nullptr;
    // Spawned from the main-thread queue, which runs just before the timers in a frame.
    engine::MainThread::Post([&] {
        // user is captured by reference and filled during the first Tick, so it stays null until
        // then.
        user = &engine::GameObject::Create("Walker").AddComponent<UserController>();
        user->AddBehaviour<FXLoadBehaviour>();
        user->AddBehaviour<MoveBehaviour>({glm::vec3(0.0f), glm::vec3(1, 0, 0)});
    });
    engine::Engine::Tick(0.016);
    ASSERT_NE(user, nullptr);
    auto fx = user->GetBehaviour<FXLoadBehaviour>();
    EXPECT_EQ(fx->instantiated, 0);
    engine::Engine::Tick(0.016);
    EXPECT_EQ(fx->instantiated, 1);
    EXPECT_EQ(fx->lastPath, CharacterFXPath::FX_PRF_C_Move);
    // A single frame of 0.25 s adds exactly one effect to the first.
    engine::Engine::Tick(0.25);
    EXPECT_EQ(fx->instantiated, 2);

    // A stop: the next fixed step ends the effect.
    auto move = user->GetBehaviour<MoveBehaviour>();
    // Refreshing at the member's own position gives a zero offset, so only the velocity changes.
    user->RefreshBehaviour<MoveBehaviour>({user->Position(), glm::vec3(0.0f)});
    engine::Engine::Tick(0.02);
    EXPECT_FALSE(move->MoveEffectRunning());

    // Destroyed while its timer runs: nothing is touched afterwards.
    user->RefreshBehaviour<MoveBehaviour>({user->Position(), glm::vec3(1, 0, 0)});
    // The effect is running again straight after the refresh, with no tick in between.
    EXPECT_TRUE(move->MoveEffectRunning());
    engine::Destroy(user->gameObject());
    // 1.5 s of frames give a timer left behind several chances to fire. move was fetched earlier
    // because user can no longer be used to reach it.
    for (int i = 0; i < 30; ++i) engine::Engine::Tick(0.05);
    EXPECT_FALSE(move->MoveEffectRunning());
}

}  // namespace
