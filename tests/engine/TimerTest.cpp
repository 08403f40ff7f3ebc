/*
 * Drives one-shot and periodic timers with hand-made frames and checks in which frame each
 * callback runs. Due times and periods are in milliseconds, while Engine::Tick takes seconds. A
 * timer is looked at once a frame, so it fires in the first frame at or after its due time and at
 * most once in that frame. Timers can be stopped by disposing their subscription or by the death
 * of the object they are bound to.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <thread>
#include <vector>

#include "engine/Engine.hpp"
#include "engine/GameObject.hpp"
#include "engine/Log.hpp"
#include "engine/Timer.hpp"
#include "EngineTestFixture.hpp"

namespace {

using engine::Engine;
using engine::Timer;
using TimerTest = enginetest::EngineTest;

TEST_F(TimerTest, OnceFiresAtTheFirstFrameItsTimeHasPassedAndNeverAgain) {
    int fired = 0;
    Timer::Once(100, [&] { ++fired; });
    // The clock stands at 60 ms here and at 120 ms after the next tick, the first frame past 100
    // ms.
    Engine::Tick(0.06);
    EXPECT_EQ(fired, 0);
    Engine::Tick(0.06);
    EXPECT_EQ(fired, 1);
    Engine::Tick(1.0);
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(Timer::Count(), 0u);
}

TEST_F(TimerTest, EveryTicksWithItsIndexFromTheDueTimeThenEachPeriod) {
    struct Case {
        double dueMs;
        // With a due time of 250 ms, tick 0 shows in the frame at 500 ms and tick 1 in the one at
        // 1500 ms, which gives 0, 0, 01, 01 over the four frames.
        std::vector<std::int64_t> afterFrames[4];  // ticks seen after frames of 0.5 s
    };
    // 1 s period; due 0 (at once), due -1 (one period), due 250 ms.
    const Case cases[] = {
        {0, {{0}, {0, 1}, {0, 1}, {0, 1, 2}}},
        {-1, {{}, {0}, {0}, {0, 1}}},
        {250, {{0}, {0}, {0, 1}, {0, 1}}},
    };
    for (const auto& c : cases) {
        // Each round has its own ticks vector, which the timer's callback holds by reference. The
        // previous round's timer must be gone before the next frame runs.
        Engine::ResetForTests();
        std::vector<std::int64_t> ticks;
        Timer::Every(1000, [&](std::int64_t n) { ticks.push_back(n); }, c.dueMs);
        for (int frame = 0; frame < 4; ++frame) {
            Engine::Tick(0.5);
            EXPECT_EQ(ticks, c.afterFrames[frame]) << "due " << c.dueMs << ", frame " << frame;
        }
    }
}

TEST_F(TimerTest, ADisposedTimerStopsEvenFromAnotherThread) {
    int fired = 0;
    auto sub = Timer::Every(100, [&] { ++fired; }, 0);
    Engine::Tick(0.1);
    EXPECT_EQ(fired, 1);
    // The join makes sure that the disposal is finished before the next frame looks at the timer.
    std::thread([&] { sub.Dispose(); }).join();
    EXPECT_TRUE(sub.IsDisposed());
    Engine::Tick(0.5);
    EXPECT_EQ(fired, 1);
}

TEST_F(TimerTest, ATimerBoundToAnObjectDiesWithIt) {
    int fired = 0;
    auto& go = engine::GameObject::Create("bar");
    auto sub = Timer::Every(100, [&] { ++fired; }, 0);
    // Binds the subscription to the object, so nobody has to dispose it by hand.
    sub.AddTo(go);
    Engine::Tick(0.1);
    EXPECT_EQ(fired, 1);
    engine::Destroy(go);
    Engine::Tick(0.1);  // the object goes at the end of this frame; the timer still ticks in it
    EXPECT_EQ(fired, 2);
    EXPECT_TRUE(sub.IsDisposed());
    Engine::Tick(0.5);
    EXPECT_EQ(fired, 2);
}

TEST_F(TimerTest, AThrowingPeriodicCallbackIsLoggedAndKeepsTicking) {
    engine::LogCapture capture;
    int fired = 0;
    Timer::Every(100, [&] {
        ++fired;
        throw std::runtime_error("tick failed");
    }, 0);
    Engine::Tick(0.1);
    Engine::Tick(0.1);
    // The second tick proves that the exception neither ended the timer nor escaped from the
    // frame.
    EXPECT_EQ(fired, 2);
    EXPECT_EQ(capture.Count("tick failed"), 2u);
}

TEST_F(TimerTest, ATimerMadeOnAnotherThreadRunsOnTheMainThread) {
    bool onMain = false;
    std::thread([&] { Timer::Once(10, [&] { onMain = engine::MainThread::IsMainThread(); }); }).join();
    Engine::Tick(0.02);  // the queue hands the timer over in this frame
    Engine::Tick(0.02);
    EXPECT_TRUE(onMain);
}

TEST_F(TimerTest, APeriodicTimerAfterAStallFiresOnceAndGoesOnFromThen) {
    std::vector<std::int64_t> ticks;
    Timer::Every(100, [&](std::int64_t tick) { ticks.push_back(tick); });
    Engine::Tick(0.11);
    EXPECT_EQ(ticks, (std::vector<std::int64_t>{0}));
    Engine::Tick(1.0);  // a stall of ten periods
    EXPECT_EQ(ticks, (std::vector<std::int64_t>{0, 1}));
    Engine::Tick(0.02);
    Engine::Tick(0.02);
    EXPECT_EQ(ticks.size(), 2u) << "no catch-up ticks, one a frame";
    // The late tick came at 1.11 s, so the next is due at 1.21 s. The small frames reach only 1.15
    // s, and this one reaches 1.22 s.
    Engine::Tick(0.07);
    EXPECT_EQ(ticks, (std::vector<std::int64_t>{0, 1, 2})) << "a period after the late tick";
}

}  // namespace
