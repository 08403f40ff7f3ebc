#include "engine/world/Physics2D.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "../EngineTestFixture.hpp"
#include "engine/GameObject.hpp"
#include "engine/world/Transform.hpp"

namespace engine {
namespace {

const uint32_t kColliders = Layers::GetMask({"Collider"});

class Physics2DTest : public enginetest::EngineTest {
protected:
    BoxCollider2D& Wall(const char* name, glm::vec2 at, glm::vec2 size, float angle = 0, int layer = Layers::kCollider) {
        auto& go = GameObject::Create(name);
        auto& t = Transform::Of(go);
        t.localPosition = {at, 0};
        t.SetLocalEulerAngles({0, 0, angle});
        t.layer = layer;
        auto& c = go.AddComponent<BoxCollider2D>();
        c.size = size;
        return c;
    }
};

TEST_F(Physics2DTest, OverlapFindsTheBoxesOnTheMaskTouchingIncluded) {
    auto& wall = Wall("Wall", {3, 0}, {2, 2});
    Wall("Elsewhere", {3, 0}, {2, 2}, 0, Layers::kDefault);
    const struct {
        glm::vec2 center;
        float angle;
        bool hits;
    } cases[] = {
        {{1.5f, 0}, 0, true},    // faces touch
        {{1.4f, 0}, 0, false},   // a gap of 0.1
        {{1.4f, 0}, 45, true},   // turned, its corner reaches 0.707 to the right
        {{1.5f, 1.5f}, 0, true}, // corners touch
        {{1.5f, 1.6f}, 0, false},
        {{3, 0}, 0, true},       // inside
    };
    for (const auto& c : cases) {
        const auto found = Physics2D::OverlapBoxAll(c.center, {1, 1}, c.angle, kColliders);
        EXPECT_EQ(found.size(), c.hits ? 1u : 0u) << c.center.x << "," << c.center.y << " angle " << c.angle;
        if (!found.empty()) {
            EXPECT_EQ(found.front(), &wall);
        }
    }
    EXPECT_EQ(Physics2D::OverlapBoxAll({3, 0}, {1, 1}, 0).size(), 2u);  // every layer

    // A disabled collider and one on an inactive object are not there.
    wall.SetEnabled(false);
    EXPECT_EQ(Physics2D::OverlapBox({3, 0}, {1, 1}, 0, kColliders), nullptr);
    wall.SetEnabled(true);
    wall.gameObject().SetActive(false);
    EXPECT_EQ(Physics2D::OverlapBox({3, 0}, {1, 1}, 0, kColliders), nullptr);
}

TEST_F(Physics2DTest, ACastHitsNearestFirstWithTheFaceNormal) {
    auto& far = Wall("Far", {6, 0}, {2, 2});
    auto& near = Wall("Near", {3, 0}, {2, 2});
    const auto hits = Physics2D::BoxCastAll({0, 0}, {1, 1}, 0, {2, 0}, 5, kColliders);
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].collider, &near);
    EXPECT_NEAR(hits[0].distance, 1.5f, 1e-5f);
    EXPECT_NEAR(hits[0].fraction, 0.3f, 1e-5f);
    EXPECT_EQ(hits[0].normal, glm::vec2(-1, 0));
    EXPECT_NEAR(hits[0].point.x, 2.0f, 1e-5f);
    EXPECT_EQ(hits[1].collider, &far);
    EXPECT_NEAR(hits[1].distance, 4.5f, 1e-5f);

    EXPECT_TRUE(Physics2D::BoxCastAll({0, 0}, {1, 1}, 0, {1, 0}, 1.4f, kColliders).empty());
    EXPECT_TRUE(Physics2D::BoxCastAll({0, 0}, {1, 1}, 0, {-1, 0}, 10, kColliders).empty());
    EXPECT_TRUE(Physics2D::BoxCastAll({0, 0}, {1, 1}, 0, {1, 0}, 10, Layers::GetMask({"Default"})).empty());
    // Passing just above the near wall's top edge misses it.
    EXPECT_TRUE(Physics2D::BoxCastAll({0, 1.6f}, {1, 1}, 0, {1, 0}, 3, kColliders).empty());
}

TEST_F(Physics2DTest, ACastAgainstATurnedBoxMeetsItsCorner) {
    // A diamond: a square of side sqrt(2) turned by 45 degrees, corners at x 2 and 4.
    Wall("Diamond", {3, 0}, {std::sqrt(2.0f), std::sqrt(2.0f)}, 45);
    const auto hit = Physics2D::BoxCast({0, 0}, {1, 1}, 0, {1, 0}, 5, kColliders);
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit.distance, 1.5f, 1e-4f);
    EXPECT_NEAR(hit.normal.x, -1.0f, 1e-5f);
    EXPECT_NEAR(hit.normal.y, 0.0f, 1e-5f);
    // Moving up along the diamond's lower-left side: it is met on that side, normal (-1, -1) / sqrt 2.
    const auto side = Physics2D::BoxCast({1, -3}, {0.2f, 0.2f}, 45, {1, 1}, 5, kColliders);
    ASSERT_TRUE(side);
    EXPECT_NEAR(side.normal.x, -std::sqrt(0.5f), 1e-4f);
    EXPECT_NEAR(side.normal.y, -std::sqrt(0.5f), 1e-4f);
}

TEST_F(Physics2DTest, AStartInContactHitsAtZeroWithTheLeastPenetrationNormal) {
    Wall("Wall", {3, 0}, {2, 2});
    const struct {
        glm::vec2 origin;
        glm::vec2 direction;
        glm::vec2 normal;
    } cases[] = {
        {{1.5f, 0.2f}, {1, 0}, {-1, 0}},   // touching the left face, moving in
        {{1.5f, 0.2f}, {-1, 0}, {-1, 0}},  // touching it, moving away: still in contact now
        {{2.2f, 0.9f}, {1, 0}, {0, 1}},    // in the top-left corner: 0.6 deep from the top, 0.7 from the left
        {{2.1f, 0.0f}, {0, 1}, {-1, 0}},   // 0.6 deep from the left, 1.5 from the top
        {{3.4f, -1.3f}, {0, 1}, {0, -1}},  // below the bottom face, 0.2 into it
        {{4.4f, -1.3f}, {0, 1}, {1, 0}},   // at the bottom-right corner: 0.1 into the right face, 0.2 into the bottom
    };
    for (const auto& c : cases) {
        const auto hits = Physics2D::BoxCastAll(c.origin, {1, 1}, 0, c.direction, 0.3f, kColliders);
        ASSERT_EQ(hits.size(), 1u) << c.origin.x << "," << c.origin.y;
        EXPECT_EQ(hits[0].distance, 0.0f);
        EXPECT_NEAR(hits[0].normal.x, c.normal.x, 1e-5f) << c.origin.x << "," << c.origin.y;
        EXPECT_NEAR(hits[0].normal.y, c.normal.y, 1e-5f) << c.origin.x << "," << c.origin.y;
    }
}

TEST_F(Physics2DTest, ContactsComeBeforeHitsAhead) {
    auto& ahead = Wall("Ahead", {0, 3}, {4, 1});
    auto& beside = Wall("Beside", {1.5f, 0}, {2, 2});
    const auto hits = Physics2D::BoxCastAll({0, 0}, {1, 1}, 0, {0, 1}, 3, kColliders);
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].collider, &beside);
    EXPECT_EQ(hits[0].distance, 0.0f);
    EXPECT_EQ(hits[0].normal, glm::vec2(-1, 0));
    EXPECT_EQ(hits[1].collider, &ahead);
    EXPECT_NEAR(hits[1].distance, 2.0f, 1e-5f);
    EXPECT_EQ(hits[1].normal, glm::vec2(0, -1));
}

TEST_F(Physics2DTest, AColliderFollowsItsParentAndItsScale) {
    auto& parent = GameObject::Create("Parent");
    Transform::Of(parent).localPosition = {10, 0, 0};
    Transform::Of(parent).localScale = {2, 1, 1};
    auto& go = GameObject::Create("Child", &parent);
    Transform::Of(go).layer = Layers::kCollider;
    go.AddComponent<BoxCollider2D>().offset = {1, 0};  // world centre 12, width 2: x 11 to 13
    EXPECT_NE(Physics2D::OverlapBox({11.05f, 0}, {0.2f, 0.2f}, 0, kColliders), nullptr);
    EXPECT_EQ(Physics2D::OverlapBox({10.85f, 0}, {0.2f, 0.2f}, 0, kColliders), nullptr);
}

}  // namespace
}  // namespace engine
