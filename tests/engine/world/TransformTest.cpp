/*
 * Checks how transforms combine along the object hierarchy, how Euler angles turn into quaternions
 * and back, and how layer names map to indexes and mask bits. World values are read through the
 * parent chain, so the tests write local fields on a parent and look at the child. The angle tests
 * fix both the order of the turns and the range of the values read back.
 */
#include "engine/world/Layers.hpp"
#include "engine/world/Transform.hpp"

#include <gtest/gtest.h>

#include "../EngineTestFixture.hpp"
#include "WorldTestSupport.hpp"
#include "engine/GameObject.hpp"

namespace engine {
namespace {

using worldtest::ExpectNear;

class TransformTest : public enginetest::EngineTest {};

TEST_F(TransformTest, AChildTakesItsParentsPositionRotationAndScale) {
    auto& parent = GameObject::Create("Parent");
    auto& pt = Transform::Of(parent);
    pt.localPosition = {10, 0, 0};
    pt.SetLocalEulerAngles({0, 0, 90});
    pt.localScale = {2, 2, 2};
    // An object without a transform in between adds nothing.
    auto& between = GameObject::Create("Between", &parent);
    auto& child = GameObject::Create("Child", &between);
    auto& ct = Transform::Of(child);
    ct.localPosition = {1, 0, 0};
    EXPECT_EQ(ct.Parent(), &pt);
    // The child's (1, 0, 0) is scaled to (2, 0, 0), turned by 90 degrees to (0, 2, 0) and then
    // moved by the parent's 10.
    ExpectNear(ct.Position(), {10, 2, 0});
    ExpectNear(ct.EulerAngles(), {0, 0, 90});
    ExpectNear(ct.LossyScale(), {2, 2, 2});

    // Writing the parent's field is enough: the child's world position reflects it at the next
    // read, without an update call.
    pt.localPosition = {0, 5, 0};
    ExpectNear(ct.Position(), {0, 7, 0});

    ct.SetPosition({4, 5, 1});
    ExpectNear(ct.Position(), {4, 5, 1});
    // The parent's steps are undone in reverse: minus (0, 5, 0) gives (4, 0, 1), turned back (0,
    // -4, 1), halved (0, -2, 0.5).
    ExpectNear(ct.localPosition, {0, -2, 0.5f});
    ExpectNear(ct.InverseTransformPoint(ct.TransformPoint({1, 2, 3})), {1, 2, 3});
}

TEST_F(TransformTest, EulerAnglesReadBackInTheRangeFrom0To360) {
    const struct {
        glm::vec3 set;
        glm::vec3 read;
    } cases[] = {
        {{0, 0, 0}, {0, 0, 0}},        {{0, 0, -90}, {0, 0, 270}},     {{0, 370, 0}, {0, 10, 0}},
        {{-30, 0, 0}, {330, 0, 0}},    {{30, 45, 60}, {30, 45, 60}},   {{0, 0, 720}, {0, 0, 0}},
        {{10, 200, 300}, {10, 200, 300}}, {{0, 0, -1e-5f}, {0, 0, 0}},
    };
    auto& t = Transform::Of(GameObject::Create("Turned"));
    for (const auto& c : cases) {
        // One transform serves all cases, so each call must replace the earlier angles and not add
        // to them.
        t.SetLocalEulerAngles(c.set);
        const glm::vec3 read = t.LocalEulerAngles();
        for (int i = 0; i < 3; ++i) {
            EXPECT_GE(read[i], 0.0f) << c.set.x << "," << c.set.y << "," << c.set.z;
            // The upper bound is exclusive. Adding 360 to a tiny negative angle such as -1e-5
            // rounds to 360 in a float, which would fail here.
            EXPECT_LT(read[i], 360.0f) << c.set.x << "," << c.set.y << "," << c.set.z;
            // 359.99999 and 0 are the same angle.
            const float diff = std::fmod(std::abs(read[i] - c.read[i]) + 180.0f, 360.0f) - 180.0f;
            // The wrap makes 359.99 against 0 count as -0.01: 539.99 mod 360 is 179.99, less 180.
            EXPECT_NEAR(diff, 0.0f, 1e-2f) << c.set.x << "," << c.set.y << "," << c.set.z << " axis " << i;
        }
    }
}

TEST_F(TransformTest, EulerOrderTurnsAboutZThenXThenY) {
    // (90, 90, 0): x first would send +y to +z, then y turns +z to +x.
    const glm::vec3 up = QuaternionFromEuler({90, 90, 0}) * glm::vec3(0, 1, 0);
    ExpectNear(up, {1, 0, 0});
    // Straight down (x = 90) keeps the turn about the vertical in y.
    ExpectNear(EulerFromQuaternion(QuaternionFromEuler({90, 30, 0})), {90, 30, 0}, 1e-2f);
}

TEST(Layers, TheFixedTableNamesTheColliderLayer) {
    EXPECT_EQ(Layers::NameToLayer("Collider"), Layers::kCollider);
    EXPECT_EQ(Layers::LayerToName(Layers::kCollider), "Collider");
    EXPECT_EQ(Layers::NameToLayer("Nothing Here"), -1);
    // An unknown name has index -1, which is no valid shift, so the mask leaves it out. The 1u is
    // the bit of Default, layer 0.
    EXPECT_EQ(Layers::GetMask({"Collider", "Nothing Here", "Default"}), (1u << Layers::kCollider) | 1u);
    EXPECT_TRUE(Layers::InMask(Layers::kCollider, Layers::GetMask({"Collider"})));
    EXPECT_FALSE(Layers::InMask(Layers::kDefault, Layers::GetMask({"Collider"})));
    // Index 40 lies outside a 32-bit mask and must be refused before any shift, even when every
    // bit is set.
    EXPECT_FALSE(Layers::InMask(40, Layers::kEverything));
}

}  // namespace
}  // namespace engine
