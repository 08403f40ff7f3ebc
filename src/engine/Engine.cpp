/*
 * Drives the frame loop: Run paces frames against a steady clock, and each Tick takes the world
 * through one frame in a fixed order, from load point and starts through fixed steps, timers,
 * updates, tweens and rendering to the deferred destroys. Coroutines join in through three waiter
 * lists, each emptied at its own point of the frame. Loop state is one process-wide object without
 * a lock, so waits begun on other threads are posted to the main thread first.
 */
#include "engine/Engine.hpp"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <utility>
#include <thread>
#include <vector>

#include "engine/Log.hpp"
#include "engine/MainThread.hpp"
#include "engine/Scene.hpp"
#include "engine/Task.hpp"
#include "engine/Time.hpp"
#include "engine/Timer.hpp"
#include "engine/Tween.hpp"
#include "engine/World.hpp"

namespace engine {

namespace {

// Limits what one frame adds to the fixed-step backlog, so a long frame cannot demand a burst of
// steps that makes the next frame longer still. Tick(2.0) adds at most a third of a second and the
// rest is dropped.
constexpr double kMaxFixedTimePerFrame = 1.0 / 3.0;
// A frame of real time longer than this (a stall, a debugger) counts as this long.
constexpr double kMaxFrameDelta = 1.0 / 3.0;

struct Loop {
    int targetFrameRate = 60;
    bool quit = false;
    bool inFrame = false;
    double fixedAccumulator = 0;
    std::vector<std::function<void()>> fixedWaiters;
    std::vector<std::function<void()>> endOfFrameWaiters;
    // Each with the frame it was asked for in: it runs in a later one.
    std::vector<std::pair<std::int64_t, std::function<void()>>> nextFrameWaiters;
    std::vector<std::pair<std::int64_t, std::function<void()>>> nextFrameBatch;
    std::vector<std::function<void()>> waiterBatch;  // kept with its capacity
    Event<> beginFrame;
    Event<> render;
};

Loop& TheLoop() {
    static Loop* loop = new Loop;
    return *loop;
}

// Moves the waiters out before running them, so one that registers again neither disturbs the
// iteration nor runs twice in this call. An exception is logged and the remaining waiters still
// run.
void RunWaiters(std::vector<std::function<void()>>& waiters, std::vector<std::function<void()>>& batch) {
    if (waiters.empty()) return;
    // A waiter may wait again: that one goes to `waiters`, for the next time.
    std::vector<std::function<void()>> nested;
    // A non-empty batch means an outer call is still iterating over it, as when a waiter itself
    // ticks the engine. The inner call then uses its own vector.
    auto& run = batch.empty() ? batch : nested;
    run.swap(waiters);
    for (auto& w : run) {
        try {
            w();
        } catch (...) {
            LogException(std::current_exception(), "a frame waiter");
        }
    }
    // Keeps the capacity for the next call and, by emptying the batch, marks it as free again.
    run.clear();
}

void RunNextFrameWaiters(Loop& loop) {
    const std::int64_t frame = Time::FrameCount();
    auto& batch = loop.nextFrameBatch;
    batch.clear();
    batch.swap(loop.nextFrameWaiters);
    for (auto& [asked, resume] : batch) {
        // A waiter asked for earlier in frame 7 carries 7, so the pass of frame 7 puts it back,
        // and the pass of frame 8 finds 7 < 8 and resumes it.
        if (asked >= frame) {
            loop.nextFrameWaiters.push_back({asked, std::move(resume)});
            continue;
        }
        try {
            resume();
        } catch (...) {
            LogException(std::current_exception(), "a frame waiter");
        }
    }
    batch.clear();
}


}  // namespace

void Engine::Tick() { Tick(1.0 / TargetFrameRate()); }

void Engine::Tick(double deltaSeconds) {
    InitLogging();
    auto& loop = TheLoop();
    auto& world = detail::World::Get();
    loop.inFrame = true;

    detail::BeginFrameTime(deltaSeconds);
    RunLogged("a begin-frame handler", [&] { loop.beginFrame.Invoke(); });

    SceneManager::RunLoadPoint();
    world.RunStarts();

    loop.fixedAccumulator += std::min(Time::DeltaTime(), kMaxFixedTimePerFrame);
    // The tolerance lets a backlog that rounding left just short of a full step still count as
    // one. What remains below a step carries over to later frames, so a frame may run no fixed
    // step or several.
    while (loop.fixedAccumulator >= Time::kFixedDeltaTime - 1e-9) {
        loop.fixedAccumulator -= Time::kFixedDeltaTime;
        detail::AdvanceFixedTime();
        world.RunPass(1);
        RunWaiters(loop.fixedWaiters, loop.waiterBatch);
    }

    MainThread::Drain();
    detail::RunTimers();
    RunNextFrameWaiters(loop);

    world.RunPass(2);
    detail::UpdateTweens();
    world.RunPass(4);

    RunLogged("a render handler", [&] { loop.render.Invoke(); });
    RunWaiters(loop.endOfFrameWaiters, loop.waiterBatch);

    // Comes after the render handlers and end-of-frame waiters, so these run before the frame's
    // pending destroys are carried out.
    world.RunDestroys();
    loop.inFrame = false;
}

long Engine::Run(long maxFrames) {
    using Clock = std::chrono::steady_clock;
    auto& loop = TheLoop();
    // A Quit made before Run is forgotten. One made during a frame lets that frame finish, since
    // the flag is only tested between frames.
    loop.quit = false;
    long frames = 0;
    auto last = Clock::now();
    double delta = 1.0 / TargetFrameRate();
    while (!loop.quit && (maxFrames < 0 || frames < maxFrames)) {
        auto start = Clock::now();
        // The first frame has no predecessor to measure, so it uses the nominal frame length.
        // Later ones use the time between the starts of two frames, which includes the sleep.
        if (frames > 0) delta = std::min(std::chrono::duration<double>(start - last).count(), kMaxFrameDelta);
        last = start;
        // Nothing a frame throws ends the program.
        RunLogged("a frame", [&] { Tick(delta); });
        // An exception that leaves Tick skips its own reset of this flag, and NextFrame waits
        // would then be stamped as if a frame were still running.
        loop.inFrame = false;
        ++frames;
        // Counted from the start of this frame, so the work done is part of the interval. After an
        // overrun the sleep returns at once and the lost time is not made up.
        auto next = start + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / TargetFrameRate()));
        std::this_thread::sleep_until(next);
    }
    return frames;
}

void Engine::Quit() { TheLoop().quit = true; }
bool Engine::QuitRequested() { return TheLoop().quit; }

// The lower bound of 1 keeps the divisions by the rate finite.
void Engine::SetTargetFrameRate(int framesPerSecond) { TheLoop().targetFrameRate = std::clamp(framesPerSecond, 1, 1000); }
int Engine::TargetFrameRate() { return TheLoop().targetFrameRate; }

// Checks the condition before the deadline, so one that already holds returns true without a tick,
// even with a timeout of 0. The timeout is real time, whatever delta the ticks are given.
bool Engine::TickUntil(const std::function<bool()>& done, double timeoutSeconds, double frameSeconds) {
    using Clock = std::chrono::steady_clock;
    auto deadline = Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(timeoutSeconds));
    while (!done()) {
        if (Clock::now() >= deadline) return false;
        // A negative value selects the nominal frame length; 0 is passed on as a real delta of
        // zero.
        if (frameSeconds < 0) {
            Tick();
        } else {
            Tick(frameSeconds);
        }
        if (done()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

bool Engine::InFrame() { return TheLoop().inFrame; }

Event<>& Engine::OnBeginFrame() { return TheLoop().beginFrame; }
Event<>& Engine::OnRender() { return TheLoop().render; }

void Engine::ResetForTests() {
    auto& loop = TheLoop();
    // The world goes first, so anything its teardown adds to the lists below is dropped with them.
    detail::World::Get().Clear();
    detail::ClearTweensForTests();
    detail::ClearTimersForTests();
    MainThread::ClearForTests();
    loop.fixedWaiters.clear();
    loop.endOfFrameWaiters.clear();
    loop.nextFrameWaiters.clear();
    loop.beginFrame.Clear();
    loop.render.Clear();
    loop.fixedAccumulator = 0;
    loop.quit = false;
    loop.inFrame = false;
    loop.targetFrameRate = 60;
    SceneManager::ResetForTests();
    detail::ResetTimeForTests();
}

namespace detail {

void AddFixedStepWaiter(std::function<void()> resume) { TheLoop().fixedWaiters.push_back(std::move(resume)); }
void AddEndOfFrameWaiter(std::function<void()> resume) { TheLoop().endOfFrameWaiters.push_back(std::move(resume)); }
void AddNextFrameWaiter(std::function<void()> resume) {
    // Asked for inside a frame: the next one; between frames: the coming one.
    const std::int64_t frame = Engine::InFrame() ? Time::FrameCount() : Time::FrameCount() - 1;
    TheLoop().nextFrameWaiters.push_back({frame, std::move(resume)});
}

}  // namespace detail

namespace {

Task<void> WaitFor(void (*add)(std::function<void()>)) {
    CompletionSource<void> source;
    auto resume = [source]() mutable { source.TrySetResult(); };
    // The waiter lists are unguarded, so another thread posts the insertion instead of doing it.
    // The wait then counts from when the posted call runs, not from when it was asked for.
    if (MainThread::IsMainThread()) {
        add(std::move(resume));
    } else {
        MainThread::Post([add, resume]() mutable { add(std::move(resume)); });
    }
    return source.GetTask();
}

}  // namespace

Task<void> NextFixedStep() { return WaitFor(&detail::AddFixedStepWaiter); }
Task<void> EndOfFrame() { return WaitFor(&detail::AddEndOfFrameWaiter); }
Task<void> NextFrame() { return WaitFor(&detail::AddNextFrameWaiter); }

}  // namespace engine
