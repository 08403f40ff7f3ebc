// The movement stick's fixed step: which request goes out for a deflection in open field, in
// front of an obstacle, along a wall and in a corner, and on release.
#include <cmath>
#include <memory>
#include <vector>

#include "PlayTestSupport.hpp"
#include "network/RPGResponseCode.hpp"
#include "play/behaviour/JoystickBehaviour.hpp"
#include "play/input/Joystick.hpp"
#include "play/input/ObstacleQuery.hpp"
#include "play/input/UIInputComponent.hpp"
#include "play/member/UserController.hpp"
#include "engine/world/BoxCollider2D.hpp"

namespace {

using Zelk::Scene::Play::Behaviour::JoystickBehaviour;
using Zelk::Scene::Play::Input::IObstacleQuery;
using Zelk::Scene::Play::Input::ObstacleHit;

// A move carries {sector, speed step}. A move-to carries {x, y, speed step}, with the position in
// ten-thousandths of a world unit, so y = 10 is sent as 100000.
constexpr int kMove = 100002;
constexpr int kStop = 100003;
constexpr int kMoveTo = 100008;

// Obstacles as the stick's queries see them.
struct FakeObstacles : IObstacleQuery {
    // The two answers are independent: overlap is what the box test reports, hits is what the cast
    // returns. A test that wants an obstacle sets both.
    bool overlap = false;
    // Each hit is a distance followed by the surface normal, which points from the obstacle back
    // towards the character.
    std::vector<ObstacleHit> hits;
    std::vector<glm::vec2> overlapCentres;
    // Records where the look-ahead box was placed and on which layers, so that tests can check the
    // query as well as the request that follows.
    bool OverlapBox(glm::vec2 centre, glm::vec2, float, uint32_t mask) override {
        overlapCentres.push_back(centre);
        lastMask = mask;
        return overlap;
    }
    // Returns the same hits whatever the direction or distance, so a test has to choose normals
    // that suit its input.
    std::vector<ObstacleHit> BoxCastAll(glm::vec2, glm::vec2, float, glm::vec2, float, uint32_t) override { return hits; }
    uint32_t lastMask = 0;
};

class JoystickBehaviourTest : public playtest::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        obstacles = std::make_shared<FakeObstacles>();
        // Installed before any step runs, so that each query in these tests reaches the fake.
        IObstacleQuery::Install(obstacles);
        auto& stickObject = engine::GameObject::Create("Move");
        // The stick is registered under "Move" before the behaviour is added, as the behaviour is
        // not handed a pointer to it.
        stickObject.AddComponent<UIInputComponent>("Move");
        stick = &stickObject.AddComponent<Joystick>();
        user = &engine::GameObject::Create("Me").AddComponent<UserController>();
        behaviour = user->AddBehaviour<JoystickBehaviour>();
    }
    void TearDown() override {
        // StickAgainstCollidersTest installs no query of its own and counts on the engine's, so
        // the fake must not outlive this test.
        IObstacleQuery::Install(nullptr);
        EngineFixture::TearDown();
    }

    // Calls the fixed step directly, without an engine tick, so the number of decisions is exactly
    // `times`. The input stays on the stick afterwards, as if still held.
    void Step(glm::vec2 input, int times = 1) {
        stick->input = input;
        for (int i = 0; i < times; ++i) behaviour->FixedTick();
    }
    // Expects exactly one request so far and returns its integers. With any other count it records
    // a failure and returns an empty list, so sent[0] is never read when nothing was sent.
    std::vector<int32_t> Only(int code) {
        EXPECT_EQ(sent.size(), 1u);
        if (sent.size() != 1) return {};
        EXPECT_EQ(sent[0].code, code);
        return sent[0].ints;
    }

    std::shared_ptr<FakeObstacles> obstacles;
    Joystick* stick = nullptr;
    UserController* user = nullptr;
    std::shared_ptr<JoystickBehaviour> behaviour;
};

struct OpenFieldCase {
    const char* name;
    glm::vec2 input;
    bool snap;
    // Sectors run clockwise from up, 32 to the circle and 11.25 degrees each: right is 8 and down
    // is 16.
    int sector;
    // Ten is full deflection along one axis. A snapped diagonal is longer than 1 and goes above
    // ten.
    int step;
};

class OpenFieldTest : public JoystickBehaviourTest, public ::testing::WithParamInterface<OpenFieldCase> {};

TEST_P(OpenFieldTest, SendsTheSectorAndSpeedStep) {
    const auto& c = GetParam();
    // Both axes are snapped or neither is.
    stick->snapX = stick->snapY = c.snap;
    Step(c.input);
    EXPECT_EQ(Only(kMove), (std::vector<int32_t>{c.sector, c.step}));
}

// JustLeftOfUp lies at about 359.4 degrees, or 31.9 sectors, and gives 31, so sectors are cut off
// and not rounded to 0. Steps go up to the next whole number: 0.55 gives 5.5 and then 6. The
// snapped diagonal becomes (1, 1) with length 1.414, so 14.1 turns into 15.
INSTANTIATE_TEST_SUITE_P(Stick, OpenFieldTest,
                         ::testing::Values(OpenFieldCase{"Up", {0, 1}, false, 0, 10},
                                           OpenFieldCase{"Right", {1, 0}, false, 8, 10},
                                           OpenFieldCase{"Down", {0, -1}, false, 16, 10},
                                           OpenFieldCase{"JustLeftOfUp", {-0.01f, 0.99995f}, false, 31, 10},
                                           OpenFieldCase{"HalfDeflection", {0, 0.55f}, false, 0, 6},
                                           OpenFieldCase{"SnappedDiagonal", {0.6f, 0.6f}, true, 4, 15}),
                         [](const auto& info) { return std::string(info.param.name); });

// The snapped diagonal has speed step 15, but the box is placed only 0.3 ahead, which is ten steps
// of 0.03.
TEST_F(JoystickBehaviourTest, TheLookAheadIsAtMostTenStepsOnTheColliderLayer) {
    user->SetPosition({2, 3, 0});
    stick->snapX = stick->snapY = true;
    Step({0.6f, 0.6f});
    ASSERT_EQ(obstacles->overlapCentres.size(), 1u);
    // The direction is the snapped one, so each axis moves by 0.3 * 0.7071 = 0.212 and the centre
    // is near (2.212, 3.212).
    const glm::vec2 expected = glm::vec2(2, 3) + glm::normalize(glm::vec2(1, 1)) * 0.3f;
    EXPECT_NEAR(obstacles->overlapCentres[0].x, expected.x, 1e-5);
    EXPECT_NEAR(obstacles->overlapCentres[0].y, expected.y, 1e-5);
    // Layer masks hold one bit per layer, and only bit 8 may be set.
    EXPECT_EQ(obstacles->lastMask, 1u << 8);
}

TEST_F(JoystickBehaviourTest, AStickAtRestOrInTheDeadZoneSendsNothing) {
    Step({0, 0}, 3);
    EXPECT_TRUE(sent.empty());
    // A resting stick is dealt with before the obstacle query, so not even a look-ahead is made.
    EXPECT_TRUE(obstacles->overlapCentres.empty());
}

TEST_F(JoystickBehaviourTest, AHeldStickSendsOnceAndAgainOnEachChange) {
    // Three equal steps send one request, since a decision equal to the last one is not repeated.
    Step({0, 1}, 3);
    EXPECT_EQ(sent.size(), 1u);
    Step({1, 0}, 2);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[1].ints, (std::vector<int32_t>{8, 10}));
    // The sector is still 8 and only the speed step falls from 10 to 5; a change in either value
    // is enough to send again.
    Step({0.5f, 0}, 2);
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(sent[2].ints, (std::vector<int32_t>{8, 5}));
}

TEST_F(JoystickBehaviourTest, AnObstacleAheadShrinksTheStepToWhatFits) {
    obstacles->overlap = true;
    // A face 0.15 ahead that looks straight back at the movement leaves room for 0.15 / 0.03 = 5
    // steps.
    obstacles->hits = {{0.15f, {0, -1}}};
    Step({0, 1});
    // Only the step shrinks. The target is still ten units ahead, (0, 10), and is sent as (0,
    // 100000).
    EXPECT_EQ(Only(kMoveTo), (std::vector<int32_t>{0, 100000, 5}));
}

TEST_F(JoystickBehaviourTest, AWallAtFortyFiveDegreesSlidesOnceUntilAStopPush) {
    user->SetPosition({1, 1, 0});
    obstacles->overlap = true;
    const float h = std::sqrt(0.5f);
    // The wall touches the character and its normal points down and to the left, so pushing up
    // leaves only the way along it, (-h, h).
    obstacles->hits = {{0, {-h, -h}}};
    // After the first request the slide is under way, and the two further steps send nothing.
    Step({0, 1}, 3);
    const auto moveTo = Only(kMoveTo);
    ASSERT_EQ(moveTo.size(), 3u);
    // Ten units along the wall, up and to the left, at the step of the part along it.
    EXPECT_EQ(moveTo[0], static_cast<int32_t>((1 - h * 10) * 10000));
    EXPECT_EQ(moveTo[1], static_cast<int32_t>((1 + h * 10) * 10000));
    // The part of the upward push that runs along the wall is 0.7071, or 7.07 steps, which goes up
    // to 8.
    EXPECT_EQ(moveTo[2], 8);
    EXPECT_TRUE(behaviour->isSliding);

    // The arrival of the push is what ends the slide; the list in it may be empty.
    Quorlo::Common::DataNotificationManager<std::vector<Rpg::Network::Data::StopData>>::GetInstance()->Notify(
        100026, std::make_shared<std::vector<Rpg::Network::Data::StopData>>());
    EXPECT_FALSE(behaviour->isSliding);
    // The input has not changed, but with the slide over the same push has to be sent anew.
    Step({0, 1});
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[1].code, kMoveTo);
}

TEST_F(JoystickBehaviourTest, ACornerStopsThenSendsOneStandingMoveToThenNothing) {
    const float h = std::sqrt(0.5f);
    // This makes a moving step the last decision, so that the corner below has something to stop.
    Step({h, h});  // reached in open field
    ASSERT_EQ(sent.size(), 1u);
    obstacles->overlap = true;
    // The two normals close off right and up, so no direction along one wall is left free of the
    // other.
    obstacles->hits = {{0, {-1, 0}}, {0, {0, -1}}};
    Step({h, h});
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[1].code, kStop);
    Step({h, h});
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(sent[2].code, kMoveTo);
    // A speed step of 0 makes this a move-to that stands still.
    EXPECT_EQ(sent[2].ints.at(2), 0);
    // Once the standing move-to is out, a stick held into the corner stays silent.
    Step({h, h}, 3);
    EXPECT_EQ(sent.size(), 3u);
}

TEST_F(JoystickBehaviourTest, ReleaseStopsOnceAndNotAfterAStopDecision) {
    Step({0, 1});
    // The release is handled in the event itself; no fixed step has to follow for the stop to go
    // out.
    stick->OnEndDrag.Invoke();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[1].code, kStop);
    // With -1 no real step matches the last one, so the same deflection counts as new below.
    EXPECT_EQ(behaviour->lastSpeedStep, -1);
    // A fresh deflection sends a move again, whatever the last one was.
    Step({0, 1});
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(sent[2].code, kMove);

    // Blocked: the stop decision is the last one, so the release sends nothing.
    obstacles->overlap = true;
    obstacles->hits = {{0, {-1, 0}}, {0, {0, -1}}};
    const float h = std::sqrt(0.5f);
    Step({h, h});
    ASSERT_EQ(sent.back().code, kStop);
    // Counts what was sent before the release, so the check does not depend on how many requests
    // came earlier.
    const auto before = sent.size();
    stick->OnEndDrag.Invoke();
    EXPECT_EQ(sent.size(), before);
}

// The stick outlives the behaviour, so leaving has to take away both its handler on the stick and
// its observer of the stop pushes.
TEST_F(JoystickBehaviourTest, ExitLeavesTheStickAndTheStopPushes) {
    user->RemoveBehaviour<JoystickBehaviour>();
    stick->OnEndDrag.Invoke();
    EXPECT_TRUE(sent.empty());
    EXPECT_FALSE(Quorlo::Common::DataNotificationManager<std::vector<Rpg::Network::Data::StopData>>::GetInstance()
                     ->HasObservers(100026));
}

TEST(UIInputComponentTest, ADestroyedDuplicateLeavesTheLiveRegistration) {
    // A plain TEST has no fixture, so the engine is reset here and again at the end.
    engine::Engine::ResetForTests();
    auto& first = engine::GameObject::Create("First");
    first.AddComponent<UIInputComponent>("Move");
    auto& firstStick = first.AddComponent<Joystick>();
    auto& second = engine::GameObject::Create("Second");
    second.AddComponent<UIInputComponent>("Move");
    second.AddComponent<Joystick>();
    // A second component with the same name does not take over the registration.
    EXPECT_EQ(UIInputComponent::Joystick("Move"), &firstStick);
    // The duplicate's removal must not clear a name that belongs to the first object.
    engine::Destroy(second);
    engine::Engine::Tick(0.016);
    EXPECT_EQ(UIInputComponent::Joystick("Move"), &firstStick);
    EXPECT_EQ(UIInputComponent::Joystick("Aim"), nullptr);
    // Once the registered object itself is gone the name has to give null and not a dangling
    // pointer.
    engine::Destroy(first);
    engine::Engine::Tick(0.016);
    EXPECT_EQ(UIInputComponent::Joystick("Move"), nullptr);
    engine::Engine::ResetForTests();
}

struct SnapCase {
    glm::vec2 input;
    float horizontal;
    float vertical;
};

// With both axes snapped, the angle from up decides which axes count and the sign of the input
// gives -1 or 1. The length of the input plays no part.
TEST(JoystickSnapTest, BandsOfBothAxes) {
    engine::Engine::ResetForTests();
    auto& stick = engine::GameObject::Create("Stick").AddComponent<Joystick>();
    stick.snapX = stick.snapY = true;
    const std::vector<SnapCase> cases = {
        {{0.1f, 1.0f}, 0, 1},     // 5.7 degrees from up: inside the horizontal dead band
        {{0.5f, 1.0f}, 1, 1},     // 26.6 degrees
        {{1.0f, 0.3f}, 1, 0},     // 73.3 degrees: inside the vertical dead band
        {{1.0f, -0.5f}, 1, -1},   // 116.6 degrees
        {{-0.1f, -1.0f}, 0, -1},  // 174.3 degrees
        {{0, 0}, 0, 0},
    };
    for (const auto& c : cases) {
        stick.input = c.input;
        // Snapped values are exactly -1, 0 or 1, so they can be compared without a tolerance.
        EXPECT_EQ(stick.Horizontal(), c.horizontal) << c.input.x << "," << c.input.y;
        EXPECT_EQ(stick.Vertical(), c.vertical) << c.input.x << "," << c.input.y;
    }
    stick.axisOptions = AxisOptions::Horizontal;
    // Limited to the horizontal axis, a slight push of 0.2 still snaps to a full 1.
    stick.input = {0.2f, 0};
    EXPECT_EQ(stick.Horizontal(), 1);
    engine::Engine::ResetForTests();
}

}  // namespace

namespace {

// The same decisions against box colliders on the "Collider" layer through the engine's queries.
class StickAgainstCollidersTest : public playtest::EngineFixture {
protected:
    // Same set-up as JoystickBehaviourTest but without a fake query, so the look-ahead meets real
    // box colliders.
    void SetUp() override {
        EngineFixture::SetUp();
        auto& stickObject = engine::GameObject::Create("Move");
        stickObject.AddComponent<UIInputComponent>("Move");
        stick = &stickObject.AddComponent<Joystick>();
        user = &engine::GameObject::Create("Me").AddComponent<UserController>();
        behaviour = user->AddBehaviour<JoystickBehaviour>();
    }
    // Makes a box from its centre and full size. The layer decides whether the stick sees it, and
    // by default it does.
    void Wall(glm::vec2 centre, glm::vec2 size, int layer = engine::Layers::kCollider) {
        auto& wall = engine::GameObject::Create("Wall");
        auto& t = engine::Transform::Of(wall);
        t.localPosition = glm::vec3(centre, 0);
        t.layer = layer;
        wall.AddComponent<engine::BoxCollider2D>().size = size;
    }
    Joystick* stick = nullptr;
    UserController* user = nullptr;
    std::shared_ptr<JoystickBehaviour> behaviour;
};

TEST_F(StickAgainstCollidersTest, AWallAheadShrinksTheStep) {
    // The centre is at 1.155 and half the height is 0.5, so the lower face is at 0.655. The gap of
    // 0.155 holds 5.17 steps of 0.03, which is cut down to 5.
    Wall({0, 0.655f + 0.5f}, {4, 1});  // its face 0.155 above the character's box
    stick->input = {0, 1};
    behaviour->FixedTick();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].code, kMoveTo);
    EXPECT_EQ(sent[0].ints.at(2), 5);
}

TEST_F(StickAgainstCollidersTest, AWallOnAnotherLayerIsNoObstacle) {
    // The face is at 0.6, nearer than the wall in the test above, so only the layer keeps it from
    // counting.
    Wall({0, 1.1f}, {4, 1}, engine::Layers::kDefault);
    stick->input = {0, 1};
    behaviour->FixedTick();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].code, kMove);
}

TEST_F(StickAgainstCollidersTest, ACornerOfTwoTouchingWallsStops) {
    Wall({1, 0}, {1, 4});   // touching on the right
    Wall({0, 1}, {4, 1});   // touching above
    const float h = std::sqrt(0.5f);
    stick->input = {h, h};
    // Takes the place of the open-field step that the fake-obstacle corner test makes first.
    behaviour->lastSpeedStep = 10;  // as if reached in open field
    behaviour->FixedTick();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].code, kStop);
    // Two more steps add a single request, the standing move-to; the second of them repeats a
    // decision and sends nothing.
    behaviour->FixedTick();
    behaviour->FixedTick();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[1].code, kMoveTo);
    EXPECT_EQ(sent[1].ints.at(2), 0);
}

}  // namespace
