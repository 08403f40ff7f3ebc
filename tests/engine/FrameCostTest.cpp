// What a frame costs and survives: the dense per-pass lists, allocations in a steady frame,
// the frame-delta cap and failures that must not leave the frame loop.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <new>
#include <stdexcept>
#include <thread>
#include <vector>

#include "engine/Engine.hpp"
#include "engine/Event.hpp"
#include "engine/GameObject.hpp"
#include "engine/Log.hpp"
#include "engine/MainThread.hpp"
#include "engine/Time.hpp"
#include "engine/Timer.hpp"
#include "engine/World.hpp"
#include "EngineTestFixture.hpp"

namespace {
// Atomic because other threads of the test program allocate too.
std::atomic<long> allocations{0};
}  // namespace

// Counts every allocation of this test program (the count is only read around steady frames).
[[gnu::noinline]] void* operator new(std::size_t size) {
    // Relaxed order is enough: the number has to be exact, but no other data is published through
    // it.
    allocations.fetch_add(1, std::memory_order_relaxed);
    // malloc(0) may return null, which would look like running out of memory, so a size of 0 asks
    // for 1 byte.
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
// Array forms go through the single-object forms, so an allocation is counted once.
[[gnu::noinline]] void* operator new[](std::size_t size) { return operator new(size); }
// Reports failure by returning null, where the plain form throws.
[[gnu::noinline]] void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    allocations.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(size == 0 ? 1 : size);
}
[[gnu::noinline]] void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept { return operator new(size, tag); }
// Memory comes from malloc in the replaced forms above, so the matching delete forms all have to
// give it back with free.
[[gnu::noinline]] void operator delete(void* p) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete[](void* p) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }

namespace {

using engine::Engine;
using FrameCostTest = enginetest::EngineTest;

class Hooked : public engine::Component {
public:
    int updates = 0;

protected:
    void Update() override { ++updates; }
};

class Plain : public engine::Component {};

// 100 objects carry 9 Plain and 1 Hooked each, 1000 components in all. After one frame the Update
// pass must hold the 100 Hooked and none of the 900 others.
TEST_F(FrameCostTest, EachPassListsOnlyTheComponentsThatOverrideItsHook) {
    std::vector<Hooked*> hooked;
    for (int i = 0; i < 100; ++i) {
        auto& go = engine::GameObject::Create("o");
        for (int p = 0; p < 9; ++p) go.AddComponent<Plain>();
        hooked.push_back(&go.AddComponent<Hooked>());
    }
    Engine::Tick(0.02);  // first frame (with a fixed step): a base hook reached once takes its component off that pass
    const auto& world = engine::detail::World::Get();
    EXPECT_EQ(world.passes[0].size(), 0u) << "nobody overrides FixedUpdate";
    EXPECT_EQ(world.passes[1].size(), 100u);
    EXPECT_EQ(world.passes[2].size(), 0u);
    hooked[3]->SetEnabled(false);
    hooked[5]->gameObject().SetActive(false);
    Engine::Tick();
    // Two ticks so far. The disabled and the deactivated component missed the second, so they stay
    // at 1.
    EXPECT_EQ(hooked[0]->updates, 2);
    EXPECT_EQ(hooked[3]->updates, 1) << "the flag beside the pointer follows enabled";
    EXPECT_EQ(hooked[5]->updates, 1) << "and active";
    hooked[3]->SetEnabled(true);
    Engine::Tick();
    EXPECT_EQ(hooked[3]->updates, 2);

    // Once a class is known to lack a hook, its components never join that pass, not even
    // while they wait on an inactive object.
    auto& hidden = engine::GameObject::Create("hidden");
    hidden.SetActive(false);
    for (int p = 0; p < 50; ++p) hidden.AddComponent<Plain>();
    // hooked[5] is still inactive yet keeps its place in the list, so the 100 are the same
    // components as before and the 50 new ones added none.
    EXPECT_EQ(world.passes[1].size(), 100u);
}

// Sets up work that recurs in the frame, an event raise and a repeating timer, lets three frames
// grow the buffers and then requires ten frames without a single allocation.
TEST_F(FrameCostTest, ASteadyFrameAllocatesNothing) {
    for (int i = 0; i < 200; ++i) {
        auto& go = engine::GameObject::Create("o");
        go.AddComponent<Hooked>();
        go.AddComponent<Plain>();
    }
    int raised = 0, fired = 0;
    engine::Event<int> onChange;
    onChange.Add([&](int) { ++raised; });
    Engine::OnBeginFrame().Add([&] { onChange.Invoke(1); });
    Engine::OnRender().Add([&] {});
    engine::Timer::Every(0, [&] { ++fired; });
    for (int i = 0; i < 3; ++i) {
        // Posted during the warm-up so that the queue has grown its buffer before counting starts.
        engine::MainThread::Post([] {});
        Engine::Tick();  // warm-up: buffers reach their size
    }
    const long before = allocations.load();
    for (int i = 0; i < 10; ++i) Engine::Tick();
    EXPECT_EQ(allocations.load() - before, 0) << "queue, event snapshot and timer buffers are reused";
    // Shows that the counted frames were not idle: the handler and the timer really ran in them.
    EXPECT_GE(raised, 10);
    EXPECT_GE(fired, 10);
}

TEST_F(FrameCostTest, AStallCountsAsAFrameOfAtMostAThirdOfASecond) {
    double longest = 0;
    int frame = 0;
    Engine::OnBeginFrame().Add([&] {
        longest = std::max(longest, engine::Time::UnscaledDeltaTime());
        // Stalls the second frame for 450 ms. The delay shows in the delta of the third, which is
        // why three frames are run.
        if (++frame == 2) std::this_thread::sleep_for(std::chrono::milliseconds(450));
    });
    EXPECT_EQ(Engine::Run(3), 3);
    // Above 0.3 proves that the stall was noticed; the next line proves that 0.45 was cut to a
    // third, with a small margin for rounding.
    EXPECT_GT(longest, 0.3);
    EXPECT_LE(longest, 1.0 / 3.0 + 1e-9);
}

// Places a failure in three parts of the frame: the disposal of a destroyed object's subscription,
// a timer and work posted to the main thread. All three frames must still run.
TEST_F(FrameCostTest, NoFailureLeavesTheFrameLoop) {
    engine::LogCapture capture;
    auto& go = engine::GameObject::Create("o");
    engine::Subscription([] { throw std::runtime_error("dispose failed"); }).AddTo(go);
    engine::Timer::Once(0, [] { throw std::runtime_error("timer failed"); });
    engine::MainThread::Post([] { throw std::runtime_error("queued work failed"); });
    engine::Destroy(go);
    // Starts at 0 so that the check on the frame count also fails if Run throws before returning.
    long ran = 0;
    EXPECT_NO_THROW(ran = Engine::Run(3));
    EXPECT_EQ(ran, 3);
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "dispose failed"));
}

}  // namespace
