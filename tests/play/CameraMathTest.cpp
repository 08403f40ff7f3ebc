/*
 * Checks the camera and shake maths on plain values, without building a scene: clamping to the
 * map, view size by screen shape, curve evaluation and noise-driven shakes. Map limits are passed
 * as low and high pairs. Most shake events get a fixed noise offset, so the expected noise can be
 * computed directly or taken from a copy that is stepped alone; the random offsets are checked for
 * their range only.
 */
#include <random>

#include <gtest/gtest.h>

#include "play/camera/CameraMath.hpp"
#include "play/camera/ShakeEvent.hpp"

using namespace Zelk::Scene::Play;

// A margin of 2.7 in x and 5.4 in y is kept from the map edges: 40 - 2.7 = 37.3 and 30 - 5.4 =
// 24.6. A position exactly on a limit passes unchanged.
TEST(CameraClamp, FortyByThirtyMap) {
    const glm::vec2 h{0, 40};
    const glm::vec2 v{0, 30};
    struct Case {
        glm::vec3 next, expected;
    } cases[] = {
        {{-5, -5, -10}, {2.7f, 5.4f, -10}},
        {{20, 15, 3}, {20, 15, 3}},
        {{50, 40, 0}, {37.3f, 24.6f, 0}},
        {{2.7f, 24.6f, 0}, {2.7f, 24.6f, 0}},
    };
    for (const auto& c : cases) {
        auto p = ClampCameraPosition(c.next, h, v);
        EXPECT_FLOAT_EQ(p.x, c.expected.x);
        EXPECT_FLOAT_EQ(p.y, c.expected.y);
        EXPECT_FLOAT_EQ(p.z, c.expected.z);  // z is never clamped
    }
}

// The lower limit is tested first: x = 2 is below 2.7 and becomes 2.7, although it is also above
// the upper limit 1.3. Testing the upper limit first would give 1.3. std::clamp can't stand in
// here, as its behaviour is undefined when low exceeds high.
TEST(CameraClamp, InvertedLimitsOfASmallMap) {
    // 4 x 8: x limits 2.7 .. 1.3, y limits 5.4 .. 2.6.
    const glm::vec2 h{0, 4};
    const glm::vec2 v{0, 8};
    struct Case {
        float x, y, ex, ey;
    } cases[] = {
        {0, 0, 2.7f, 5.4f},     // below the lower limit: the lower limit
        {2, 4, 2.7f, 5.4f},     // between the limits is still below the lower one
        {1, 2, 2.7f, 5.4f},     // below the upper limit too
        {10, 10, 1.3f, 2.6f},   // above both: the upper limit
        {2.7f, 5.4f, 1.3f, 2.6f},  // at the lower limit: not below it, so the upper
    };
    for (const auto& c : cases) {
        auto p = ClampCameraPosition({c.x, c.y, 0}, h, v);
        EXPECT_FLOAT_EQ(p.x, c.ex) << c.x;
        EXPECT_FLOAT_EQ(p.y, c.ey) << c.y;
    }
}

// Below 9/16 = 0.5625 the size grows by 23.2 per unit of missing aspect. 9/19.5 is about 0.46154,
// so 12 + 0.10096 * 23.2 gives 14.342.
TEST(CameraSize, NarrowScreensGrowTheView) {
    EXPECT_NEAR(OrthographicSizeFor(9.0f / 19.5f), 14.342f, 0.001f);
    EXPECT_FLOAT_EQ(OrthographicSizeFor(9.0f / 16.0f), 12.0f);
    EXPECT_FLOAT_EQ(OrthographicSizeFor(16.0f / 9.0f), 12.0f);
    EXPECT_FLOAT_EQ(OrthographicSizeFor(0.5f), 12.0f + 0.0625f * 23.2f);
}

TEST(ShakeCurve, DefaultRisesToFullAtOneFifthAndFades) {
    auto c = ShakeTransformEventData::DefaultBlendCurve();
    EXPECT_FLOAT_EQ(c.Evaluate(0), 0);
    EXPECT_FLOAT_EQ(c.Evaluate(0.2f), 1);
    EXPECT_FLOAT_EQ(c.Evaluate(1), 0);
    EXPECT_LT(c.Evaluate(0.15f), 1);
    EXPECT_LT(c.Evaluate(0.25f), 1);
    EXPECT_GT(c.Evaluate(0.1f), 0.5f);  // the steep out-tangent lifts it early
    EXPECT_GT(c.Evaluate(0.6f), 0);
    float peak = 0;
    float peakAt = 0;
    // Samples every thousandth to show that the curve doesn't overshoot between its keys: the
    // highest value found is the 1 at 0.2.
    for (int i = 0; i <= 1000; ++i) {
        float t = static_cast<float>(i) / 1000.0f;
        if (c.Evaluate(t) > peak) {
            peak = c.Evaluate(t);
            peakAt = t;
        }
    }
    EXPECT_NEAR(peakAt, 0.2f, 0.002f);
    EXPECT_NEAR(peak, 1.0f, 1e-4f);
    // Outside its keys the curve holds the end values.
    EXPECT_FLOAT_EQ(c.Evaluate(-1), 0);
    EXPECT_FLOAT_EQ(c.Evaluate(2), 0);
}

// With slopes of 1 at both ends the segment is a straight line. With slopes of 0 it is 3t^2 -
// 2t^3, which at 0.25 is 0.1875 - 0.03125 = 0.15625. A curve without keys evaluates to 0.
TEST(ShakeCurve, HermiteUsesTangents) {
    engine::AnimationCurve linear{{{0, 0, 1, 1}, {1, 1, 1, 1}}};
    EXPECT_NEAR(linear.Evaluate(0.25f), 0.25f, 1e-6f);
    engine::AnimationCurve flat{{{0, 0, 0, 0}, {1, 1, 0, 0}}};
    EXPECT_NEAR(flat.Evaluate(0.25f), 0.15625f, 1e-6f);  // smoothstep
    EXPECT_FLOAT_EQ(engine::AnimationCurve{}.Evaluate(0.5f), 0);
}

namespace {

std::shared_ptr<ShakeTransformEventData> Data(ShakeTransformEventData::Target target, float amplitude = 1,
                                              float duration = 1) {
    auto d = std::make_shared<ShakeTransformEventData>();
    d->target = target;
    d->amplitude = amplitude;
    d->duration = duration;
    return d;
}

}  // namespace

TEST(Shake, EventWalksThroughNoiseScaledByTheCurve) {
    auto data = Data(ShakeTransformEventData::Target::Position, 2.0f);
    // A step of 0.2 moves the offsets to 1.5, 7.3 and 20.6. Each axis reads its own noise row (0,
    // 1, 2); taking off 0.5 centres the noise on zero before the amplitude 2 scales it.
    ShakeEvent e{data, glm::vec3{1.3f, 7.1f, 20.4f}};
    EXPECT_FLOAT_EQ(e.duration, 1);
    e.Update(0.2f);  // life 0.2: full strength
    EXPECT_FLOAT_EQ(e.timeRemaining, 0.8f);
    EXPECT_FLOAT_EQ(e.noiseOffset.x, 1.5f);
    EXPECT_NEAR(e.noise.x, (PerlinNoise01(1.5f, 0) - 0.5f) * 2.0f, 1e-5f);
    EXPECT_NEAR(e.noise.y, (PerlinNoise01(7.3f, 1) - 0.5f) * 2.0f, 1e-5f);
    EXPECT_NEAR(e.noise.z, (PerlinNoise01(20.6f, 2) - 0.5f) * 2.0f, 1e-5f);
    EXPECT_TRUE(e.IsAlive());
    e.Update(0.8f);  // life 1: strength 0
    EXPECT_FALSE(e.IsAlive());
    EXPECT_FLOAT_EQ(e.noise.x, 0);
}

TEST(Shake, RandomOffsetsLieInZeroToThirtyTwo) {
    std::mt19937 random{7};
    for (int i = 0; i < 50; ++i) {
        ShakeEvent e{Data(ShakeTransformEventData::Target::Position), random};
        for (float c : {e.noiseOffset.x, e.noiseOffset.y, e.noiseOffset.z}) {
            EXPECT_GE(c, 0);
            EXPECT_LE(c, 32);
        }
    }
}

TEST(Shake, TwoPositionShakesAddAndRotationsGoApart) {
    const auto pos = ShakeTransformEventData::Target::Position;
    const auto rot = ShakeTransformEventData::Target::Rotation;
    ShakeEvent a{Data(pos), glm::vec3{0.3f, 0.7f, 1.1f}};
    ShakeEvent b{Data(pos, 3.0f), glm::vec3{5.5f, 9.2f, 3.3f}};
    ShakeEvent r{Data(rot, 10.0f), glm::vec3{2.2f, 4.4f, 6.6f}};
    // Update changes the event itself, so copies are stepped alone to get the expected noise.
    ShakeEvent ea = a, eb = b, er = r;
    ea.Update(0.1f);
    eb.Update(0.1f);
    er.Update(0.1f);

    std::vector<ShakeEvent> events{a, b, r};
    auto sums = StepShakes(events, 0.1f);
    EXPECT_NEAR(sums.position.x, ea.noise.x + eb.noise.x, 1e-6f);
    EXPECT_NEAR(sums.position.y, ea.noise.y + eb.noise.y, 1e-6f);
    EXPECT_NEAR(sums.rotation.z, er.noise.z, 1e-6f);
    EXPECT_NE(sums.position.x, 0);
    EXPECT_EQ(events.size(), 3u);
}

TEST(Shake, DeadEventsGoButTheirLastNoiseCounts) {
    // Zero strength at the end of the default curve; a flat curve keeps the last noise visible.
    auto d = Data(ShakeTransformEventData::Target::Position, 1.0f, 0.1f);
    d->blendOverLifeTime = engine::AnimationCurve{{{0, 1, 0, 0}, {1, 1, 0, 0}}};
    auto live = Data(ShakeTransformEventData::Target::Position, 1.0f, 5.0f);
    std::vector<ShakeEvent> events{ShakeEvent{live, glm::vec3{1.1f}}, ShakeEvent{d, glm::vec3{3.3f}}};
    auto sums = StepShakes(events, 0.1f);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].data, live);
    // The ended event is already erased from the list, so an equal one is stepped alone to learn
    // its last noise.
    ShakeEvent dead{d, glm::vec3{3.3f}};
    dead.Update(0.1f);
    EXPECT_NEAR(sums.position.x, events[0].noise.x + dead.noise.x, 1e-6f);
    EXPECT_NE(dead.noise.x, 0);
}
