#include "engine/world/Touches.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace engine {
namespace {

InputEvent Pointer(InputEvent::Kind kind, float x, float y, int button = 0) {
    InputEvent e;
    e.kind = kind;
    e.x = x;
    e.y = y;
    e.button = button;
    return e;
}

using K = InputEvent::Kind;

TEST(Touches, ThePointerIsTouchZeroThroughItsPhases) {
    Touches::ResetForTests();
    struct Frame {
        std::vector<InputEvent> events;
        int count;
        TouchPhase phase;
        glm::vec2 position;
    };
    // A 100-pixel-high screen: y 30 from the top is 70 from the bottom.
    const std::vector<Frame> frames = {
        {{}, 0, TouchPhase::Began, {0, 0}},
        {{Pointer(K::PointerMove, 5, 5)}, 0, TouchPhase::Began, {0, 0}},  // moving without a press is no touch
        {{Pointer(K::PointerDown, 10, 30)}, 1, TouchPhase::Began, {10, 70}},
        {{}, 1, TouchPhase::Stationary, {10, 70}},
        {{Pointer(K::PointerMove, 20, 30), Pointer(K::PointerMove, 25, 40)}, 1, TouchPhase::Moved, {25, 60}},
        {{Pointer(K::PointerDown, 0, 0, 1)}, 1, TouchPhase::Stationary, {25, 60}},  // the secondary button is not a touch
        {{Pointer(K::PointerUp, 25, 40)}, 1, TouchPhase::Ended, {25, 60}},
        {{}, 0, TouchPhase::Began, {0, 0}},
        // Pressed and released within one frame: it begins, then ends in the next frame.
        {{Pointer(K::PointerDown, 50, 50), Pointer(K::PointerUp, 50, 50)}, 1, TouchPhase::Began, {50, 50}},
        {{}, 1, TouchPhase::Ended, {50, 50}},
        {{}, 0, TouchPhase::Began, {0, 0}},
    };
    for (size_t i = 0; i < frames.size(); ++i) {
        Touches::BeginFrame();
        for (const auto& e : frames[i].events) Touches::Feed(e, 100);
        ASSERT_EQ(Touches::Count(), frames[i].count) << "frame " << i;
        if (frames[i].count == 0) continue;
        const Touch t = Touches::Get(0);
        EXPECT_EQ(t.fingerId, 0);
        EXPECT_EQ(t.phase, frames[i].phase) << "frame " << i;
        EXPECT_EQ(t.position, frames[i].position) << "frame " << i;
    }
    Touches::ResetForTests();
}

TEST(Touches, AMoveReportsItsDeltaForTheFrame) {
    Touches::ResetForTests();
    Touches::BeginFrame();
    Touches::Feed(Pointer(K::PointerDown, 10, 10), 100);
    Touches::BeginFrame();
    Touches::Feed(Pointer(K::PointerMove, 14, 10), 100);
    Touches::Feed(Pointer(K::PointerMove, 16, 7), 100);
    EXPECT_EQ(Touches::Get(0).deltaPosition, glm::vec2(6, 3));
    Touches::BeginFrame();
    EXPECT_EQ(Touches::Get(0).deltaPosition, glm::vec2(0, 0));
    EXPECT_EQ(Touches::Get(1).phase, TouchPhase::Began);  // no second finger: a default touch
    Touches::ResetForTests();
}

}  // namespace
}  // namespace engine
