/*
 * Checks an orthographic camera's mapping between world and pixels, the rays it casts into box
 * colliders, the choice of the main camera and the order in which renderers are drawn. The fixture
 * sets up one camera with round numbers, so that expected pixels and distances can be worked out
 * by hand. The ray tests place boxes, turn a touch position into a ray through that camera and
 * pass it to Physics, with or without a layer mask. The slab tests need no scene and call the box
 * intersection directly.
 */
#include "engine/camera/Camera.hpp"

#include <gtest/gtest.h>

#include "../EngineTestFixture.hpp"
#include "WorldTestSupport.hpp"
#include "engine/GameObject.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/render/WorldRenderer.hpp"
#include "engine/world/Physics.hpp"
#include "engine/world/Transform.hpp"

namespace engine {
namespace {

using worldtest::ExpectNear;

// Gives each test a camera at z -10 looking along +z. Position, screen size and orthographicSize
// together fix the pixel values in the tests, so changing one of them shifts the expected numbers.
class CameraTest : public enginetest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Camera::SetScreenSize(400, 300);
        auto& go = GameObject::Create("Camera");
        Transform::Of(go).localPosition = {0, 0, -10};
        camera = &go.AddComponent<Camera>();
        camera->orthographicSize = 5;  // 10 units high, 400 / 300 * 10 wide: 30 pixels a unit
    }
    // The layer is set on the transform, not on the collider. The size is the full extent: 1 at z
    // 0 spans -0.5 to 0.5.
    BoxCollider& Box(const char* name, glm::vec3 at, glm::vec3 size, int layer = Layers::kDefault) {
        auto& go = GameObject::Create(name);
        Transform::Of(go).localPosition = at;
        Transform::Of(go).layer = layer;
        auto& box = go.AddComponent<BoxCollider>();
        box.size = size;
        return box;
    }
    // Borrowed from the camera's game object and set anew by SetUp for each test.
    Camera* camera = nullptr;
};

TEST_F(CameraTest, WorldPointsMapToThePixelsOfTheView) {
    EXPECT_NEAR(camera->Aspect(), 4.0f / 3.0f, 1e-6f);
    // The view's centre is pixel (200, 150), y grows upwards and z is the distance in front of the
    // camera. At 30 pixels a unit, (-1, 1) lies at 200 - 30 and 150 + 30.
    ExpectNear(camera->WorldToScreenPoint({0, 0, 0}), {200, 150, 10});
    ExpectNear(camera->WorldToScreenPoint({20.0f / 3.0f, 5, 2}), {400, 300, 12});
    ExpectNear(camera->WorldToScreenPoint({-1, 1, 0}), {170, 180, 10});
    ExpectNear(camera->WorldToViewportPoint({0, -5, 0}), {0.5f, 0, 10});
    ExpectNear(camera->ScreenToWorldPoint({170, 180, 10}), {-1, 1, 0});

    // The camera moved and its size halved: twice the pixels a unit around its new centre.
    Transform::Of(camera->gameObject()).localPosition = {3, 4, -10};
    camera->orthographicSize = 2.5f;
    // Now 5 units fill 300 pixels, 60 a unit, and x 4 is one unit right of the centre at 3: 200 +
    // 60.
    ExpectNear(camera->WorldToScreenPoint({4, 4, 0}), {260, 150, 10});
    // A target texture sets the view's pixels and aspect.
    camera->targetTexture = std::make_shared<RenderTexture>(100, 100);
    // 5 units over 100 pixels give 20 a unit; x 5.5 is 2.5 units right of the centre, so 50 + 50
    // is the right edge.
    ExpectNear(camera->WorldToScreenPoint({5.5f, 4, 0}), {100, 50, 10});
}

TEST_F(CameraTest, TheRayThroughAScreenPointRunsAlongTheViewFromTheNearPlane) {
    const WorldRay ray = camera->ScreenPointToRay({170, 180});
    ExpectNear(ray.origin, {-1, 1, -10 + camera->nearClipPlane});
    ExpectNear(ray.direction, {0, 0, 1});
    const WorldRay corner = camera->ViewportPointToRay({1, 1});
    // Viewport (1, 1) is the top right corner. The literal -9.7 also fixes the default near plane
    // at 0.3, which the distances of the next test build on.
    ExpectNear(corner.origin, {20.0f / 3.0f, 5, -9.7f});
}

TEST_F(CameraTest, ARayThroughATouchHitsTheNearestBoxOnTheMask) {
    // The farther box is created first, so a result in creation order would fail. The hidden box
    // is the nearest of all and is kept out by the mask alone.
    auto& back = Box("Back", {-1, 1, 2}, {1, 1, 1});
    auto& front = Box("Front", {-1, 1, 0}, {1, 1, 1});
    Box("Hidden", {-1, 1, -2}, {1, 1, 1}, Layers::kUI);
    const uint32_t mask = Layers::GetMask({"Default"});
    const WorldRay ray = camera->ScreenPointToRay({170, 180});

    const auto hit = Physics::Raycast(ray, Physics::kInfinity, mask);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, &front);
    EXPECT_NEAR(hit->distance, 9.2f, 1e-4f);  // from z -9.7 to the front face at -0.5
    ExpectNear(hit->point, {-1, 1, -0.5f});
    const auto all = Physics::RaycastAll(ray, Physics::kInfinity, mask);
    // The hits come sorted by distance. The size is asserted first because the next line indexes
    // the second entry.
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[1].collider, &back);

    EXPECT_FALSE(Physics::Raycast(ray, 9.0f, mask));  // not that far
    // (186 - 200) / 30 is -0.467, just outside the boxes, which span x -1.5 to -0.5.
    EXPECT_FALSE(Physics::Raycast(camera->ScreenPointToRay({186, 180}), Physics::kInfinity, mask));  // x -0.467: beside them
    EXPECT_EQ(Physics::Raycast(ray)->collider->gameObject().Name(), "Hidden");  // every layer

    // A collider on an inactive object is skipped, so the box behind it becomes the nearest.
    front.gameObject().SetActive(false);
    EXPECT_EQ(Physics::Raycast(ray, Physics::kInfinity, mask)->collider, &back);
}

TEST_F(CameraTest, TurnedAndScaledBoxesAreHitExactly) {
    // A thin plank turned by 45 degrees about z, 4 long: it reaches about 1.41 along x and y.
    auto& plank = Box("Plank", {0, 0, 0}, {4, 0.2f, 1});
    Transform::Of(plank.gameObject()).SetLocalEulerAngles({0, 0, 45});
    // Both points lie about 1.70 from the centre. The first is on the plank's long axis, within
    // its half length of 2; the second is across it, where the half thickness is only 0.1. A test
    // against the box's upright bounds would hit both.
    EXPECT_TRUE(Physics::Raycast(WorldRay{{1.2f, 1.2f, -5}, {0, 0, 1}}));
    EXPECT_FALSE(Physics::Raycast(WorldRay{{1.2f, -1.2f, -5}, {0, 0, 1}}));
    // Scaled by 3: the box is 3 deep, its front face at z -1.5.
    Transform::Of(plank.gameObject()).localScale = {1, 1, 3};
    // From z -5 to the front face at -1.5.
    EXPECT_NEAR(Physics::Raycast(WorldRay{{0, 0, -5}, {0, 0, 1}})->distance, 3.5f, 1e-4f);
    // A ray that starts inside the box does not hit it.
    EXPECT_FALSE(Physics::Raycast(WorldRay{{0, 0, 0}, {0, 0, 1}}));
}

TEST(SlabTest, EntersAndMissesBoxes) {
    const glm::vec3 min(-1), max(1);
    EXPECT_NEAR(*Physics::SlabTest({-5, 0, 0}, {1, 0, 0}, min, max), 4.0f, 1e-6f);
    // Unlike Physics::Raycast, the slab test accepts a start inside the box and reports distance
    // 0.
    EXPECT_NEAR(*Physics::SlabTest({0, 0, 0}, {1, 0, 0}, min, max), 0.0f, 1e-6f);
    // The direction has no y part, so the ray stays at y 2, outside that slab, and can never
    // enter. The next case has the box wholly behind the start.
    EXPECT_FALSE(Physics::SlabTest({-5, 2, 0}, {1, 0, 0}, min, max));
    EXPECT_FALSE(Physics::SlabTest({5, 0, 0}, {1, 0, 0}, min, max));
    // The diagonal enters at the corner (-1, -1), 2 units away on both axes: sqrt(4 + 4).
    EXPECT_NEAR(*Physics::SlabTest({-3, -3, 0}, glm::normalize(glm::vec3(1, 1, 0)), min, max), std::sqrt(8.0f), 1e-5f);
}

TEST_F(CameraTest, TheMainCameraIsTheOneMarkedSo) {
    auto& other = GameObject::Create("Other").AddComponent<Camera>();
    // With no camera marked, the one created first is used. A mark overrides that, but only while
    // the marked camera is enabled.
    EXPECT_EQ(Camera::Main(), camera);
    other.mainCamera = true;
    EXPECT_EQ(Camera::Main(), &other);
    other.SetEnabled(false);
    EXPECT_EQ(Camera::Main(), camera);
}

TEST_F(CameraTest, ACameraDrawsItsLayersBySortingOrderThenFarthestFirst) {
    auto make = [](const char* name, int order, float z, int layer) {
        auto& go = GameObject::Create(name);
        Transform::Of(go).localPosition = {0, 0, z};
        Transform::Of(go).layer = layer;
        auto& r = go.AddComponent<SpriteRenderer>();
        r.sortingOrder = order;
        return &r;
    };
    auto* high = make("High", 2, 5, Layers::kDefault);
    auto* nearLow = make("NearLow", 0, -1, Layers::kDefault);
    auto* farLow = make("FarLow", 0, 3, Layers::kDefault);
    make("Culled", 0, 0, Layers::kMinimap);
    auto* disabled = make("Disabled", 0, 0, Layers::kDefault);
    disabled->SetEnabled(false);
    // Clears the single bit of the minimap layer, which removes that renderer; the disabled one is
    // left out for its own reason.
    camera->cullingMask = Layers::kEverything & ~(1u << Layers::kMinimap);
    // The sorting order decides before depth: the order 2 sprite comes last although it is
    // farthest. Within order 0 the distances from the camera are 13 and 9, so the farther one
    // comes first and the nearer is painted over it.
    EXPECT_EQ(WorldRenderer::Visible(*camera), (std::vector<Renderer*>{farLow, nearLow, high}));
}

}  // namespace
}  // namespace engine
