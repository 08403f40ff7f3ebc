/*
 * Checks helpers over engine objects: components, active state, colour fades, web status codes,
 * animator parameters, camera geometry and event listeners. The fixture resets the engine around
 * each test, so objects and running tweens do not carry over. The fade test advances time with
 * Tick in chosen steps and looks at the colour between them. The last test builds a canvas with a
 * button and sends screen input through the event system, so listeners run as they would for a
 * real tap.
 */
#include <gtest/gtest.h>

#include <array>
#include <type_traits>
#include <string>
#include <vector>

#include "engine/Engine.hpp"
#include "engine/GameObject.hpp"
#include "engine/animation/Animator.hpp"
#include "engine/camera/PerspectiveCamera.hpp"
#include "engine/events/EventTrigger.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "foundation/extension/UnityExtension.hpp"
#include "foundation/extensions/EventSystemExtension.hpp"
#include "foundation/extensions/GameObjectExtensions.hpp"
#include "foundation/test.hpp"

using Quorlo::Common::Extensions::GameObjectExtensions;
using Zelk::Common::Extension::UnityExtension;

namespace {

struct Marker : engine::Component {
    int value = 0;
};

class ObjectUtilitiesTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Engine::ResetForTests(); }
    void TearDown() override { engine::Engine::ResetForTests(); }
};

TEST_F(ObjectUtilitiesTest, GetOrAddComponentAddsOnlyWhenMissing) {
    engine::GameObject& object = engine::GameObject::Create("Label");
    Marker& added = GameObjectExtensions::GetOrAddComponent<Marker>(object);
    added.value = 7;
    Marker& again = GameObjectExtensions::GetOrAddComponent<Marker>(object);
    EXPECT_EQ(&again, &added);
    auto& other = object.AddComponent<engine::Animator>();
    // Given a component, the helper works on the object that owns it, so it finds the Marker there
    // and adds no second one.
    EXPECT_EQ(&GameObjectExtensions::GetOrAddComponent<Marker>(other), &added);
    EXPECT_EQ(object.GetComponents<Marker>().size(), 1u);
}

TEST_F(ObjectUtilitiesTest, SetActiveAllSwitchesEveryObject) {
    engine::GameObject& a = engine::GameObject::Create("A");
    engine::GameObject& b = engine::GameObject::Create("B");
    // The null entry must be skipped without ending the loop, which b behind it shows.
    const std::array<engine::GameObject*, 3> objects{&a, nullptr, &b};
    GameObjectExtensions::SetActiveAll(objects, false);
    EXPECT_FALSE(a.ActiveSelf());
    EXPECT_FALSE(b.ActiveSelf());
    GameObjectExtensions::SetActiveAll(objects, true);
    EXPECT_TRUE(a.ActiveSelf());
    EXPECT_TRUE(b.ActiveSelf());
}

TEST_F(ObjectUtilitiesTest, FadeStartsAtFromAndEasesOutToTo) {
    auto& image = engine::GameObject::Create("Cover").AddComponent<engine::Image>();
    // Differs from both ends of the fade, so the check right after the call proves that the start
    // colour is set at once and not on the first tick.
    image.color = engine::Color(0.3f, 0.3f, 0.3f, 0.3f);
    int completed = 0;
    GameObjectExtensions::Fade(image, engine::Color(0, 0, 0, 0), engine::Color(1, 1, 1, 1), 1.0f, [&] { ++completed; });
    EXPECT_EQ(image.color, engine::Color(0, 0, 0, 0));
    // Two quarter steps of a fade of length 1. At half time out-cubic gives 1 - 0.5^3 = 0.875,
    // where a straight line gives 0.5.
    engine::Engine::Tick(0.25);
    engine::Engine::Tick(0.25);
    // Out-cubic runs ahead of a straight line.
    EXPECT_GT(image.color.a, 0.5f);
    EXPECT_LT(image.color.a, 1.0f);
    EXPECT_EQ(completed, 0);
    // Four more steps bring the total to 1.5, past the end: the colour must stop at the target and
    // the callback must run just once.
    for (int i = 0; i < 4; ++i) engine::Engine::Tick(0.25);
    EXPECT_EQ(image.color, engine::Color(1, 1, 1, 1));
    EXPECT_EQ(completed, 1);

    // The returning form gives the running tween.
    engine::Tween tween = GameObjectExtensions::Fade(image, engine::Color(1, 0, 0, 1), engine::Color(0, 0, 1, 1), 0.5f);
    EXPECT_TRUE(tween.IsActive());
    EXPECT_EQ(image.color, engine::Color(1, 0, 0, 1));
}

// Checked at compile time, so the build breaks if the base class is lost.
static_assert(std::is_base_of_v<engine::StateMachineBehaviour, Zelk::test>);

TEST_F(ObjectUtilitiesTest, WebStatusChecks) {
    const int accepted[] = {200, 204};
    // 204 separates the two checks: the list admits it, but IsSuccess does not count it, nor 201.
    // Status 0 fails both.
    const struct { long status; bool success; bool inList; } cases[] = {
        {200, true, true}, {204, false, true}, {201, false, false}, {0, false, false}, {404, false, false},
    };
    for (const auto& c : cases) {
        engine::http::WebResponse response;
        response.responseCode = c.status;
        EXPECT_EQ(UnityExtension::IsSuccess(response), c.success) << c.status;
        EXPECT_EQ(UnityExtension::CheckResponseCode(response, accepted), c.inList) << c.status;
    }
}

TEST_F(ObjectUtilitiesTest, HasParameterMatchesExactNames) {
    auto& animator = engine::GameObject::Create("Body").AddComponent<engine::Animator>();
    animator.AddParameter("Speed", engine::AnimatorParameterType::Float);
    animator.AddParameter("Attack", engine::AnimatorParameterType::Trigger);
    EXPECT_TRUE(UnityExtension::HasParameter(animator, "Speed"));
    EXPECT_TRUE(UnityExtension::HasParameter(animator, "Attack"));
    // Names match whole and with their case: a lower-case form, a prefix and an empty name all
    // find nothing.
    EXPECT_FALSE(UnityExtension::HasParameter(animator, "speed"));
    EXPECT_FALSE(UnityExtension::HasParameter(animator, "Spee"));
    EXPECT_FALSE(UnityExtension::HasParameter(animator, ""));
}

TEST_F(ObjectUtilitiesTest, CameraMathOverTheGroundPlane) {
    auto& camera = engine::GameObject::Create("Camera").AddComponent<engine::PerspectiveCamera>();
    camera.position = engine::Vector3(0, 10, 0);
    camera.pitchDegrees = 90;  // straight down
    camera.fieldOfView = 90;
    camera.aspect = 1;
    // The horizontal angle is 2 * atan(tan(fov / 2) * aspect). With fov 90 the tangent is 1, so
    // aspect 1 gives 90 degrees and aspect 2 gives 2 * atan(2) = 126.87.
    EXPECT_NEAR(UnityExtension::HorizontalFieldOfView(camera), 90.0f, 1e-3);
    camera.aspect = 2;
    EXPECT_NEAR(UnityExtension::HorizontalFieldOfView(camera), 126.8699f, 1e-3);
    camera.aspect = 1;

    // The last argument is the height to reach. The ray falls 2 per unit, so from y 5 to 1 takes t
    // = 2, which gives x = 1 + 2 * 1 = 3 and leaves z at 2.
    const engine::Vector3 hit = UnityExtension::GetPointAt(engine::Ray{{1, 5, 2}, {1, -2, 0}}, 1);
    EXPECT_NEAR(hit.x, 3, 1e-5);
    EXPECT_NEAR(hit.y, 1, 1e-5);
    EXPECT_NEAR(hit.z, 2, 1e-5);

    // The view spans x -10..10 and z -10..10 on the ground; a 100 x 50 map leaves the
    // camera x in 10..90 and z in 10..40.
    const auto range = UnityExtension::GetHVMinMax(camera, engine::Vector3(100, 0, 50), 0);
    // From height 10 with a half angle of 45 degrees the view reaches 10 * tan(45) = 10 each way.
    // The limits are 0 + 10 and 100 - 10 in x, and 0 + 10 and 50 - 10 in z.
    EXPECT_NEAR(range.hMin, 10, 1e-3);
    EXPECT_NEAR(range.hMax, 90, 1e-3);
    EXPECT_NEAR(range.vMin, 10, 1e-3);
    EXPECT_NEAR(range.vMax, 40, 1e-3);
}

TEST_F(ObjectUtilitiesTest, EventTriggerListenersRunPerEventTypeFromRealInput) {
    // The fixture resets only the engine, so the test resets the event system itself, here and at
    // the end.
    engine::EventSystem::Reset();
    engine::Canvas::SetScreenSize(400, 300);
    auto& root = engine::GameObject::Create("Canvas");
    root.AddComponent<engine::Canvas>().scaleMode = engine::Canvas::ScaleMode::ConstantPixelSize;
    auto& button = engine::GameObject::Create("Button", &root);
    auto& rect = button.AddComponent<engine::RectTransform>();
    // With anchors and pivot at the lower left corner the button covers x 10..110 and y 10..60,
    // counted from the bottom.
    rect.anchorMin = rect.anchorMax = rect.pivot = engine::Vector2(0, 0);
    rect.anchoredPosition = engine::Vector2(10, 10);
    rect.sizeDelta = engine::Vector2(100, 50);
    button.AddComponent<engine::Image>();
    auto& trigger = button.AddComponent<engine::EventTrigger>();

    std::vector<std::string> calls;
    using Type = engine::EventTriggerType;
    EventSystemExtension::AddEventTriggerListener(trigger, Type::PointerDown, [&](engine::PointerEventData* e) {
        calls.push_back(e != nullptr ? "down" : "down without data");
    });
    EventSystemExtension::AddEventTriggerListener(trigger, Type::PointerClick, [&](engine::PointerEventData*) { calls.push_back("click"); });
    // A second listener for the same event type joins the first instead of replacing it, and they
    // run in the order added.
    EventSystemExtension::AddEventTriggerListener(trigger, Type::PointerDown, [&](engine::PointerEventData*) { calls.push_back("down again"); });
    // Selection carries no pointer data, so the listener must cope with null, unlike the pointer
    // events above.
    EventSystemExtension::AddEventTriggerListener(trigger, Type::Select, [&](engine::PointerEventData* e) {
        calls.push_back(e == nullptr ? "select" : "select with data");
    });
    ASSERT_EQ(trigger.triggers.size(), 4u);

    engine::Engine::Tick();
    // A tap inside the button (screen y grows downwards), then one outside it.
    engine::EventSystem::PointerDown(50, 300 - 30);
    // Screen y 270 is 30 from the bottom, inside the button. Press and release on the same object
    // make the click.
    engine::EventSystem::PointerUp(50, 300 - 30);
    // x 300 is right of the button and 200 from the bottom is above it, so this pair must add no
    // entry.
    engine::EventSystem::PointerDown(300, 300 - 200);
    engine::EventSystem::PointerUp(300, 300 - 200);
    trigger.OnSelect();
    // Both down listeners come before click, although click was added between them: they run at
    // the press, click at the release.
    EXPECT_EQ(calls, (std::vector<std::string>{"down", "down again", "click", "select"}));
    engine::EventSystem::Reset();
}

}  // namespace
