/*
 * Pins down what one frame of the engine does and when the loop stops. The tests pass frame
 * lengths to Tick by hand, so each expected log follows from the numbers rather than from the
 * speed of the machine. A component, coroutines, a timer, a posted entry and a render callback all
 * write to one log, and its order is the order of the phases.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "engine/Engine.hpp"
#include "engine/GameObject.hpp"
#include "engine/MainThread.hpp"
#include "engine/Task.hpp"
#include "engine/Time.hpp"
#include "engine/Timer.hpp"
#include "EngineTestFixture.hpp"

namespace {

using engine::Engine;
using engine::Task;

class Marker : public engine::Component {
public:
    explicit Marker(std::vector<std::string>& log) : log_(log) {}

protected:
    void FixedUpdate() override { log_.push_back("FixedUpdate"); }
    void Update() override { log_.push_back("Update"); }
    void LateUpdate() override { log_.push_back("LateUpdate"); }

private:
    std::vector<std::string>& log_;
};

class FrameLoopTest : public enginetest::EngineTest {
protected:
    std::vector<std::string> log;
};

TEST_F(FrameLoopTest, QueueTimersWaitersAndHooksRunInFrameOrder) {
    engine::GameObject::Create("m").AddComponent<Marker>(log);
    Engine::Tick(0.001);  // starts the component
    log.clear();

    // The coroutine lambdas are named because their captures live in the lambda object, which must
    // outlast the suspended coroutine.
    auto waitFixed = [&]() -> Task<void> {
        co_await engine::NextFixedStep();
        log.push_back("after fixed step");
    };
    auto waitEnd = [&]() -> Task<void> {
        co_await engine::EndOfFrame();
        log.push_back("end of frame");
    };
    Task<void> a = waitFixed();
    Task<void> b = waitEnd();
    engine::Timer::Once(1, [&] { log.push_back("timer"); });
    engine::MainThread::Post([&] { log.push_back("queue"); });
    auto render = Engine::OnRender().Add([&] { log.push_back("render"); });

    // With the earlier 0.001 s this makes 0.021 s, enough for exactly one fixed step of 0.02 s.
    Engine::Tick(0.02);
    EXPECT_EQ(log, (std::vector<std::string>{"FixedUpdate", "after fixed step", "queue", "timer", "Update", "LateUpdate",
                                             "render", "end of frame"}));
    EXPECT_TRUE(a.IsCompleted());
    EXPECT_TRUE(b.IsCompleted());
}

TEST_F(FrameLoopTest, TimeScaleSlowsScaledTimeAndFixedStepsButNotTimers) {
    int fired = 0;
    engine::GameObject::Create("m").AddComponent<Marker>(log);
    engine::Timer::Once(100, [&] { ++fired; });
    // Scale 0 stops scaled time and the fixed steps, while the timer of 100 still comes due within
    // the 0.2 s frame because it follows unscaled time.
    engine::Time::SetTimeScale(0);
    Engine::Tick(0.2);
    EXPECT_EQ(fired, 1);
    EXPECT_DOUBLE_EQ(engine::Time::DeltaTime(), 0.0);
    EXPECT_DOUBLE_EQ(engine::Time::UnscaledDeltaTime(), 0.2);
    EXPECT_EQ(std::count(log.begin(), log.end(), "FixedUpdate"), 0);
    engine::Time::SetTimeScale(1);
    Engine::Tick(1.0);
    // A third of a second holds 16 whole steps of 0.02 s (0.32 s); uncapped, 1.0 s would give
    // about 50.
    EXPECT_EQ(std::count(log.begin(), log.end(), "FixedUpdate"), 16) << "a long frame is capped at a third of a second";
}

TEST_F(FrameLoopTest, RunStopsAfterItsFrameCountOrAQuit) {
    EXPECT_EQ(Engine::Run(3), 3);
    engine::Timer::Once(1, [] { Engine::Quit(); });
    EXPECT_LT(Engine::Run(1000), 10);
}

TEST_F(FrameLoopTest, TickUntilWaitsForWorkFromAnotherThread) {
    engine::CompletionSource<int> source;
    // The worker sets the result on its own copy of the source, and the waiting coroutine still
    // gets it, so copies share one state.
    std::thread worker([source]() mutable {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        source.SetResult(3);
    });
    int got = 0;
    auto run = [&]() -> Task<void> { got = co_await source.GetTask(); };
    Task<void> t = run();
    // A failed EXPECT lets the test go on to join(); returning with a joinable thread would end
    // the process.
    EXPECT_TRUE(Engine::TickUntil([&] { return t.IsCompleted(); }));
    worker.join();
    EXPECT_EQ(got, 3);
}

}  // namespace
