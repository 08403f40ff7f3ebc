/*
 * Plays small clips built in code through an Animator and checks what they do to transforms,
 * events, integer bindings and state behaviours. Most tests call Advance directly, which moves the
 * clock, takes transitions and writes the pose in one step. One uses whole frames to check that
 * the pose is ready before LateUpdate. States, parameters and transitions refer to one another by
 * name, and the first state added is the one that plays when nobody calls Play.
 */
#include "engine/animation/Animator.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "../EngineTestFixture.hpp"
#include "engine/GameObject.hpp"
#include "engine/animation/StateMachineBehaviour.hpp"
#include "engine/world/Transform.hpp"

namespace engine {
namespace {

// Builds a looping clip of one second with one bone, one integer curve and one event, so a single
// state can serve the tests of all three.
std::shared_ptr<AnimationClip> ArmSwing() {
    auto clip = std::make_shared<AnimationClip>();
    clip->name = "Swing";
    clip->length = 1;
    clip->loop = true;
    // A key holds its time, position, Euler angles in degrees and scale. The path is relative to
    // the animator's object and has to match the hierarchy made in SetUp.
    clip->bones.push_back({"Body/Arm", {{0, {0, 0, 0}, {0, 0, 0}, {1, 1, 1}}, {1, {2, 0, 0}, {0, 0, 90}, {3, 1, 1}}}});
    // The integer steps and does not blend: 0 up to 0.25 s, 1 up to 0.75 s, then 2 to the end.
    clip->ints.push_back({"index", {{0, 0}, {0.25f, 1}, {0.75f, 2}}});
    clip->events.push_back({0.5f, "ActiveMuzzleFlash"});
    return clip;
}

class AnimatorStatesTest : public enginetest::EngineTest {
protected:
    void SetUp() override {
        // The base set-up comes first, before any object is created in the engine.
        EngineTest::SetUp();
        root = &GameObject::Create("Character");
        arm = &GameObject::Create("Arm", &GameObject::Create("Body", root));
        animator = &root->AddComponent<Animator>();
        animator->AddParameter("Move", AnimatorParameterType::Bool);
        animator->AddParameter("Hit", AnimatorParameterType::Trigger);
        animator->AddParameter("Speed", AnimatorParameterType::Float);
        auto idle = std::make_shared<AnimationClip>();
        idle->name = "Idle";
        // A single key holds its pose for the whole clip, so y = 5 on the arm is the sign that
        // Idle is being written.
        idle->bones.push_back({"Body/Arm", {{0, {0, 5, 0}, {0, 0, 0}, {1, 1, 1}}}});
        // Added first, which makes Idle the starting state that the transition test relies on.
        animator->AddState({"Idle", idle});
        animator->AddState({"Swing", ArmSwing()});
        auto hurt = std::make_shared<AnimationClip>();
        hurt->name = "Hurt";
        hurt->loop = false;
        hurt->length = 0.5f;
        animator->AddState({"Hurt", hurt});
    }
    GameObject* root = nullptr;
    GameObject* arm = nullptr;
    Animator* animator = nullptr;
};

TEST_F(AnimatorStatesTest, BonePosesAreInterpolatedAndWrittenEveryFrame) {
    ASSERT_TRUE(animator->Play("Swing"));
    // Halfway between the two keys: x goes 0 to 2 and gives 1, z goes 0 to 90 and gives 45, and
    // the x scale goes 1 to 3 and gives 2.
    animator->Advance(0.5f);
    const Transform& t = Transform::Of(*arm);
    EXPECT_NEAR(t.localPosition.x, 1.0f, 1e-5f);
    EXPECT_NEAR(t.LocalEulerAngles().z, 45.0f, 1e-3f);
    EXPECT_NEAR(t.localScale.x, 2.0f, 1e-5f);
    // Looping: 1.25 s in is a quarter of the way again.
    animator->Advance(0.75f);
    EXPECT_NEAR(t.localPosition.x, 0.5f, 1e-5f);
    EXPECT_FALSE(animator->Play("NoSuchState"));
}

TEST_F(AnimatorStatesTest, TheFirstStatePlaysAndConditionsMoveBetweenStates) {
    animator->AddTransition({"Idle", "Swing", {{"Move", AnimatorConditionMode::If, 0}}});
    animator->AddTransition({"Swing", "Idle", {{"Move", AnimatorConditionMode::IfNot, 0}}});
    // An empty source name lets the transition start from any state.
    animator->AddTransition({"", "Hurt", {{"Hit", AnimatorConditionMode::If, 0}}});
    // Has no conditions and waits for the exit time instead, where 1 means one full length of the
    // clip, here 0.5 s.
    animator->AddTransition({"Hurt", "Idle", {}, true, 1});
    animator->AddTransition({"Idle", "Swing", {{"Speed", AnimatorConditionMode::Greater, 2}}});

    animator->Advance(0.1f);
    EXPECT_EQ(animator->CurrentStateName(), "Idle");
    EXPECT_NEAR(Transform::Of(*arm).localPosition.y, 5.0f, 1e-6f);

    animator->SetBool("Move", true);
    animator->Advance(0.1f);
    EXPECT_EQ(animator->CurrentStateName(), "Swing");
    animator->SetBool("Move", false);
    animator->Advance(0.1f);
    EXPECT_EQ(animator->CurrentStateName(), "Idle");

    // A trigger from any state, used up by the transition.
    animator->SetTrigger("Hit");
    animator->Advance(0.1f);
    EXPECT_EQ(animator->CurrentStateName(), "Hurt");
    // The trigger has to be cleared by the transition it caused, or Hurt would be entered again
    // after its return to Idle.
    EXPECT_FALSE(animator->GetBool("Hit"));
    animator->Advance(0.3f);
    EXPECT_EQ(animator->CurrentStateName(), "Hurt");
    animator->Advance(0.2f);  // past its length: the exit time
    EXPECT_EQ(animator->CurrentStateName(), "Idle");

    // Move is false by now, so only the Speed condition can cause this change: 2.5 is greater than
    // 2. The parameter is set through its hash, which has to reach the same one as its name.
    animator->SetFloat(Animator::StringToHash("Speed"), 2.5f);
    animator->Advance(0.1f);
    EXPECT_EQ(animator->CurrentStateName(), "Swing");
    EXPECT_EQ(Animator::StringToHash("Speed"), Animator::StringToHash("Speed"));
    EXPECT_NE(Animator::StringToHash("Speed"), Animator::StringToHash("Move"));
}

class Receiver : public Component {
public:
    std::vector<int> indices;
    int flashes = 0;
};

TEST_F(AnimatorStatesTest, EventsFireOncePerPassAndIntCurvesReachTheirBinding) {
    auto& receiver = root->AddComponent<Receiver>();
    // The receiver is passed along with the callback, so that the animator can tell when it is
    // gone. The lambda holds only a plain reference to it.
    animator->AddEventReceiver("ActiveMuzzleFlash", receiver, [&receiver] { ++receiver.flashes; });
    animator->BindIntCurve("index", receiver, [&receiver](int v) { receiver.indices.push_back(v); });
    animator->Play("Swing");
    animator->Advance(0.3f);
    EXPECT_EQ(receiver.flashes, 0);
    animator->Advance(0.3f);  // passes 0.5
    EXPECT_EQ(receiver.flashes, 1);
    animator->Advance(0.3f);
    EXPECT_EQ(receiver.flashes, 1);
    // Goes from 0.9 to 2.9 s and passes the event at 1.5 and 2.5 s, which adds two flashes. The
    // integer binding is still called only once, with the value at the end of the step.
    animator->Advance(2.0f);  // two more passes
    EXPECT_EQ(receiver.flashes, 3);
    EXPECT_EQ(receiver.indices, (std::vector<int>{1, 1, 2, 2}));  // at 0.3, 0.6, 0.9 and 2.9 s
    EXPECT_EQ(animator->IntCurveValue("index"), 2);

    // A receiver that is gone is not called.
    Destroy(receiver);
    // A frame of zero length frees the component without moving the animation on.
    Engine::Tick(0);
    // A full second passes the event again, so a binding that was kept would call into the freed
    // receiver. Reaching the end is the whole check, since the receiver's counters can no longer
    // be read.
    animator->Advance(1.0f);
    SUCCEED();
}

class PoseReader : public Component {
public:
    GameObject* arm = nullptr;
    float seen = -1;

protected:
    // Samples the arm in the late phase, when the animator must already have written the pose of
    // the same frame.
    void LateUpdate() override { seen = Transform::Of(*arm).localPosition.x; }
};

class Counting : public StateMachineBehaviour {
public:
    int enters = 0, updates = 0, exits = 0;
    void OnStateEnter(Animator&, int) override { ++enters; }
    void OnStateUpdate(Animator&, int) override { ++updates; }
    void OnStateExit(Animator&, int) override { ++exits; }
};

TEST_F(AnimatorStatesTest, TheFramesPoseIsWrittenBeforeTheLatePhase) {
    animator->Play("Swing");
    auto& reader = GameObject::Create("Reader").AddComponent<PoseReader>();
    reader.arm = arm;
    Engine::Tick(0.25);
    // A quarter of the way from 0 to 2. A pose written after the late phase would show the
    // previous frame's value here.
    EXPECT_NEAR(reader.seen, 0.5f, 1e-5f);
    Engine::Tick(0.25);
    EXPECT_NEAR(reader.seen, 1.0f, 1e-5f);
}

TEST(AnimatorBehaviours, StatesTellTheirBehaviours) {
    // This test does not use the fixture, so it clears the engine itself before and after.
    Engine::ResetForTests();
    auto& animator = GameObject::Create("A").AddComponent<Animator>();
    auto counting = std::make_shared<Counting>();
    AnimatorState state{"Run", std::make_shared<AnimationClip>()};
    // The test keeps its own shared pointer, so it can read the counters after the state has been
    // handed to the animator.
    state.behaviours.push_back(counting);
    animator.AddState(state);
    animator.AddState({"Stand", std::make_shared<AnimationClip>()});
    animator.Advance(0.1f);
    animator.Advance(0.1f);
    // Leaves Run at once, without waiting for another Advance. The two steps before give two
    // updates, and the first of them also gives the single enter.
    animator.Play("Stand");
    EXPECT_EQ(counting->enters, 1);
    EXPECT_EQ(counting->updates, 2);
    EXPECT_EQ(counting->exits, 1);
    Engine::ResetForTests();
}

TEST(AnimationCurves, IntCurvesStepAndPosesHoldAtTheEnds) {
    const IntCurve curve{"i", {{0.5f, 3}, {1, 7}}};
    // Before its first key the curve holds that key's value. A key takes effect exactly at its
    // time, so 0.99 still gives 3 and 1 gives 7.
    EXPECT_EQ(AnimationClip::Evaluate(curve, 0), 3);
    EXPECT_EQ(AnimationClip::Evaluate(curve, 0.99f), 3);
    EXPECT_EQ(AnimationClip::Evaluate(curve, 1), 7);
    // A curve without keys gives 0 instead of reading a key that does not exist.
    EXPECT_EQ(AnimationClip::Evaluate(IntCurve{}, 1), 0);
    const BoneCurve bone{"", {{1, {1, 0, 0}, {0, 0, 350}, {1, 1, 1}}, {2, {3, 0, 0}, {0, 0, 10}, {1, 1, 1}}}};
    // Times outside the keys are held at the nearest end and not extrapolated: 0 gives the first
    // pose and 5 the last.
    EXPECT_EQ(AnimationClip::Evaluate(bone, 0).position.x, 1.0f);
    EXPECT_EQ(AnimationClip::Evaluate(bone, 5).position.x, 3.0f);
    // Rotation takes the shorter way: from 350 through 0 to 10.
    EXPECT_NEAR(AnimationClip::Evaluate(bone, 1.5f).eulerDegrees.z, 0.0f, 1e-2f);
}

}  // namespace
}  // namespace engine
