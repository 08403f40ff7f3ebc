/*
 * Runs the camera components in a ticking engine and reads the results from transforms and
 * cameras. The fixture's rig carries a camera, a shake and a follow component: the follow step
 * puts the clamped target position into originPos, and the shake is laid over it on the rig's
 * transform. Tests move the player or add shakes, tick, then compare. Some components already act
 * when they are added or set up, others only in a Tick, so the order of wiring and ticking matters
 * throughout.
 */
#include <algorithm>
#include <cmath>
#include <memory>

#include <gtest/gtest.h>

#include "engine/Engine.hpp"
#include "engine/GameObject.hpp"
#include "engine/camera/Camera.hpp"
#include "engine/world/Transform.hpp"
#include "engine/ui/Button.hpp"
#include "play/camera/CameraAnimation.hpp"
#include "play/camera/CameraScaler.hpp"
#include "play/camera/ShakeOnKey.hpp"
#include "play/camera/FollowCamera.hpp"
#include "play/camera/FollowObject.hpp"
#include "play/camera/ShakeTransform.hpp"
#include "play/camera/WorldCanvasScaler.hpp"

using namespace Zelk::Scene::Play;

namespace {

class CameraRig : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Engine::ResetForTests();
        auto& rig = engine::GameObject::Create("Rig");
        rig.AddComponent<engine::Camera>();
        shake = &rig.AddComponent<ShakeTransform>();
        follow = &rig.AddComponent<FollowCamera>();
        follow->shakeTf = shake;
        follow->offset = {0, 0, -10};
        // With the clamp margins of 2.7 and 5.4 this 40 by 30 map leaves the camera x from 2.7 to
        // 37.3 and y from 5.4 to 24.6.
        follow->SetBound({0, 40}, {0, 30});
        player = &engine::GameObject::Create("Player");
    }
    void TearDown() override {
        // The screen size is static and some tests set a portrait one; left as it is, it would
        // change the camera sizes in later tests.
        engine::Camera::SetScreenSize(1280, 720);
        engine::Engine::ResetForTests();
    }
    glm::vec3 RigPosition() const { return engine::Transform::Of(follow->gameObject()).Position(); }

    ShakeTransform* shake = nullptr;
    FollowCamera* follow = nullptr;
    engine::GameObject* player = nullptr;
};

}  // namespace

TEST_F(CameraRig, SetTargetJumpsThenFollowsInsideTheMap) {
    engine::Transform::Of(*player).SetPosition({1, 1, 0});
    follow->SetTarget(player);
    EXPECT_EQ(RigPosition(), glm::vec3(1, 1, 0));  // no offset, no clamp yet
    // The first step adds the offset and clamps: (1, 1) lies below both lower limits and becomes
    // (2.7, 5.4), while z comes out as 0 - 10.
    engine::Engine::Tick(0.02);
    EXPECT_FLOAT_EQ(RigPosition().x, 2.7f);
    EXPECT_FLOAT_EQ(RigPosition().y, 5.4f);
    EXPECT_FLOAT_EQ(RigPosition().z, -10.0f);
    engine::Transform::Of(*player).SetPosition({20, 15, 0});
    engine::Engine::Tick(0.02);
    EXPECT_EQ(RigPosition(), glm::vec3(20, 15, -10));
    // No shake is running, so the rig stands exactly at the unshaken position.
    EXPECT_EQ(follow->originPos, RigPosition());
    engine::Transform::Of(*player).SetPosition({100, 100, 0});
    engine::Engine::Tick(0.02);
    EXPECT_FLOAT_EQ(RigPosition().x, 37.3f);
    EXPECT_FLOAT_EQ(RigPosition().y, 24.6f);
}

TEST_F(CameraRig, StopsWhenTheTargetIsGone) {
    engine::Transform::Of(*player).SetPosition({20, 15, 0});
    follow->SetTarget(player);
    engine::Engine::Tick(0.02);
    engine::Destroy(*player);
    engine::Engine::Tick(0.02);
    engine::Engine::Tick(0.02);
    // Without a target the rig keeps its last place instead of falling back to the origin.
    EXPECT_EQ(RigPosition(), glm::vec3(20, 15, -10));
    EXPECT_EQ(follow->Target(), nullptr);
}

TEST_F(CameraRig, RotationShakeLeavesNoTilt) {
    follow->SetTarget(player);
    // A fixed noise offset in place of the random one, so the tilt seen is the same on every run.
    auto data = std::make_shared<ShakeTransformEventData>();
    data->Initialize(30, 2, 0.2f, ShakeTransformEventData::DefaultBlendCurve(), ShakeTransformEventData::Target::Rotation);
    shake->shakeEvents.emplace_back(data, glm::vec3{3.3f, 7.7f, 11.1f});
    // For a unit quaternion w is the cosine of half the angle, so the smallest w marks the
    // strongest tilt; 0.99999 is about half a degree. The absolute value is taken because q and -q
    // are the same rotation.
    float leastW = 1.0f;
    for (int i = 0; i < 5; ++i) {
        engine::Engine::Tick(0.02);
        leastW = std::min(leastW, std::abs(engine::Transform::Of(follow->gameObject()).localRotation.w));
    }
    EXPECT_FALSE(shake->shakeEvents.empty());
    EXPECT_LT(leastW, 0.99999f);  // tilted while it runs
    // The shake lasts 0.2 seconds. The five steps above used 0.1, and these add 0.4, which takes
    // it well past its end.
    for (int i = 0; i < 20; ++i) engine::Engine::Tick(0.02);
    EXPECT_TRUE(shake->shakeEvents.empty());
    const glm::quat after = engine::Transform::Of(follow->gameObject()).localRotation;
    EXPECT_NEAR(std::abs(after.w), 1.0f, 1e-5f);
}

TEST_F(CameraRig, PositionShakeLastsOneStep) {
    engine::Transform::Of(*player).SetPosition({20, 15, 0});
    follow->SetTarget(player);
    shake->AddShakeEvent(5, 3, 1, ShakeTransformEventData::DefaultBlendCurve(), ShakeTransformEventData::Target::Position);
    engine::Engine::Tick(0.1);
    EXPECT_NE(RigPosition(), follow->originPos);  // the shake offset on top of the follow
    // originPos must stay free of the shake, otherwise the offsets would feed into the followed
    // position.
    EXPECT_EQ(follow->originPos, glm::vec3(20, 15, -10));
}

TEST_F(CameraRig, NarrowScreensGrowTheCameraAndTheCanvas) {
    engine::Camera::SetScreenSize(900, 1950);
    auto& eye = engine::GameObject::Create("Eye");
    auto& camera = eye.AddComponent<engine::Camera>();
    eye.AddComponent<CameraScaler>();
    // Read without a Tick in between: the scaler sets the size as it is added, so the camera has
    // to be on the object first. 900 / 1950 equals 9 / 19.5.
    EXPECT_NEAR(camera.orthographicSize, 14.342f, 0.001f);

    auto& canvas = engine::GameObject::Create("World Canvas");
    engine::Transform::Of(canvas).localScale = {0.01f, 0.01f, 1};
    auto& scaler = canvas.AddComponent<WorldCanvasScaler>();
    scaler.renderCamera = &camera;
    engine::Engine::Tick(0.02);
    // The canvas grows by the same factor as the view, from its own starting scale: 0.01 * 14.342
    // / 12 is about 0.01195.
    EXPECT_NEAR(engine::Transform::Of(canvas).localScale.x, 0.01f * 14.342f / 12.0f, 1e-5f);
}

TEST_F(CameraRig, WideScreensKeepTheStandardSize) {
    // 1080 / 1920 is exactly 9/16, the narrowest shape that still gets size 12, so the canvas
    // factor is 1.
    engine::Camera::SetScreenSize(1080, 1920);
    auto& eye = engine::GameObject::Create("Eye");
    auto& camera = eye.AddComponent<engine::Camera>();
    eye.AddComponent<CameraScaler>();
    EXPECT_FLOAT_EQ(camera.orthographicSize, 12);
    auto& canvas = engine::GameObject::Create("World Canvas");
    canvas.AddComponent<WorldCanvasScaler>().renderCamera = &camera;
    engine::Engine::Tick(0.02);
    EXPECT_EQ(engine::Transform::Of(canvas).localScale, glm::vec3(1));
}

TEST_F(CameraRig, FollowObjectKeepsItsElementAtTheTarget) {
    auto& plate = engine::GameObject::Create("Plate");
    engine::Transform::Of(*player).SetPosition({3, 4, 0});
    plate.AddComponent<FollowObject>().Init(player, {0, 1.5f});
    // Init places the plate at once, before a Tick: 4 + 1.5 = 5.5.
    EXPECT_EQ(engine::Transform::Of(plate).Position(), glm::vec3(3, 5.5f, 0));
    engine::Transform::Of(*player).SetPosition({-2, 0, 0});
    engine::Engine::Tick(0.02);
    EXPECT_EQ(engine::Transform::Of(plate).Position(), glm::vec3(-2, 1.5f, 0));
    engine::Destroy(*player);
    engine::Engine::Tick(0.02);
    engine::Engine::Tick(0.02);
    EXPECT_EQ(engine::Transform::Of(plate).Position(), glm::vec3(-2, 1.5f, 0));
}

TEST_F(CameraRig, ZoomTweensTheMainCameraAndShakeButtonsShakeIt) {
    auto* eye = follow->gameObject().GetComponent<engine::Camera>();
    // The main camera and its size are set before CameraAnimation is added, because camSize is
    // checked straight after the add, with no Tick.
    eye->mainCamera = true;
    eye->orthographicSize = 12;
    auto& controls = engine::GameObject::Create("Controls");
    auto& zoom = controls.AddComponent<CameraAnimation>();
    EXPECT_FLOAT_EQ(zoom.camSize, 12);
    EXPECT_EQ(zoom.shakeTargetTransform.Get(), shake);
    zoom.percent = 0.5f;
    zoom.zoomDuration = 0.2f;
    zoom.Zoom();
    for (int i = 0; i < 20; ++i) engine::Engine::Tick(0.02);
    // Twenty steps make 0.4 seconds, twice the zoom time, so the tween has ended at 12 * 0.5 = 6.
    EXPECT_NEAR(eye->orthographicSize, 6, 1e-3f);

    auto& buttonObject = engine::GameObject::Create("ShakeButton");
    auto& button = buttonObject.AddComponent<engine::Button>();
    auto& onKey = controls.AddComponent<ShakeOnKey>();
    // Button, shake and data are wired before the Tick in which the component starts and binds the
    // click.
    onKey.btn = &button;
    onKey.st = shake;
    onKey.data = std::make_shared<ShakeTransformEventData>();
    engine::Engine::Tick(0.02);  // starts: binds the click
    button.Press();
    EXPECT_EQ(shake->shakeEvents.size(), 1u);
    zoom.ShakeCamera(onKey.data);
    // The button and ShakeCamera feed the same list; no Tick runs in between, so the first event
    // can't have expired.
    EXPECT_EQ(shake->shakeEvents.size(), 2u);
}
