/*
 * Checks how coroutine tasks start, suspend, resume, fail and cancel, using completion sources the
 * tests finish by hand. A coroutine runs on its caller's stack up to its first pending await. A
 * completion on the main thread then resumes it inside that call, while one from a worker is
 * queued until MainThread::DrainForTests or a frame runs it. Tests that involve workers therefore
 * join the thread first, drain second and assert last. The later tests drive time with
 * Engine::Tick and tie member coroutines to the life of their component.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/Engine.hpp"
#include "engine/GameObject.hpp"
#include "engine/Log.hpp"
#include "engine/MainThread.hpp"
#include "engine/Task.hpp"
#include "engine/Time.hpp"
#include "EngineTestFixture.hpp"

namespace {

using engine::CompletionSource;
using engine::Engine;
using engine::MainThread;
using engine::Task;
using engine::TaskStatus;
using TaskTest = enginetest::EngineTest;

// Adds one await between a source and the test, so a failure or cancel has to pass through a
// coroutine that has no handler of its own.
Task<int> Twice(Task<int> input) {
    int v = co_await input;
    co_return v * 2;
}

// Holds the log by reference across the suspension, so the vector has to outlive the coroutine.
// The two entries show which half has run.
Task<void> Record(std::vector<std::string>& log, Task<int> input) {
    log.push_back("before");
    int v = co_await input;
    log.push_back("after " + std::to_string(v));
}

TEST_F(TaskTest, RunsEagerlyUntilItsFirstSuspensionAndResumesInlineOnTheMainThread) {
    std::vector<std::string> log;
    CompletionSource<int> source;
    Task<void> task = Record(log, source.GetTask());
    EXPECT_EQ(log, (std::vector<std::string>{"before"}));
    EXPECT_FALSE(task.IsCompleted());

    source.SetResult(7);  // on the main thread: the awaiter runs now, not at the next drain
    EXPECT_EQ(log, (std::vector<std::string>{"before", "after 7"}));
    EXPECT_TRUE(task.IsCompletedSuccessfully());
}

TEST_F(TaskTest, AnAwaiterResumesOnTheMainThreadAfterACompletionFromAnotherThread) {
    CompletionSource<int> source;
    std::thread::id resumedOn;
    // The frame reaches its captures through the closure object, so the lambda has to be a named
    // local that outlives the suspended coroutine. A temporary lambda called in place would leave
    // the frame with a dangling closure after the await.
    auto run = [&]() -> Task<int> {
        int v = co_await source.GetTask();
        resumedOn = std::this_thread::get_id();
        co_return v + 1;
    };
    Task<int> task = run();

    // Joining at once proves the completion has already happened when the next check runs, so a
    // task that is still pending can only mean that its continuation was queued and not run on the
    // worker.
    std::thread([&] { EXPECT_TRUE(source.TrySetResult(41)); }).join();
    EXPECT_FALSE(task.IsCompleted()) << "the continuation waits for the main thread";
    MainThread::DrainForTests();
    ASSERT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_EQ(task.Result(), 42);
    EXPECT_EQ(resumedOn, std::this_thread::get_id());
}

TEST_F(TaskTest, ACompletionRacingTheAwaitNeitherLosesNorFreesTheAwaitingFrame) {
    // The worker completes the source while the main thread is between testing it and
    // suspending; whichever way each round goes, the awaiter must resume exactly once.
    int resumed = 0;
    // The count is a plain int because the resumption is expected on the main thread alone, either
    // inline when the await finds a finished task or later in the drain.
    auto run = [&](Task<int> t) -> Task<void> {
        co_await t;
        ++resumed;
    };
    constexpr int kRounds = 300;
    for (int i = 0; i < kRounds; ++i) {
        CompletionSource<int> source;
        std::atomic<bool> go{false};
        // The worker spins instead of blocking, so that it completes the source as close as
        // possible to the moment the main thread awaits it. Many rounds are needed to hit the
        // different interleavings.
        std::thread worker([&] {
            while (!go.load()) {
            }
            source.SetResult(i);
        });
        go.store(true);
        Task<void> t = run(source.GetTask());
        // The join has to come before the drain: a worker still running could post its
        // continuation after the queue was emptied, and the round would fail. It also keeps
        // source, go and i alive for as long as the worker uses them.
        worker.join();
        MainThread::DrainForTests();
        ASSERT_TRUE(t.IsCompletedSuccessfully()) << "round " << i;
    }
    EXPECT_EQ(resumed, kRounds);
}

TEST_F(TaskTest, FailuresAndCancelsTravelThroughAwaits) {
    CompletionSource<int> failing;
    Task<int> faulted = Twice(failing.GetTask());
    // Completed on the main thread, so the exception has passed through Twice by the time this
    // call returns and no drain is needed.
    failing.SetException(std::make_exception_ptr(std::runtime_error("no answer")));
    EXPECT_TRUE(faulted.IsFaulted());
    // The inner catch checks the message and throws again so that EXPECT_THROW can check the type.
    // If Result() did not throw at all, the outer macro would report it.
    EXPECT_THROW(
        {
            try {
                faulted.Result();
            } catch (const std::runtime_error& e) {
                EXPECT_STREQ(e.what(), "no answer");
                throw;
            }
        },
        std::runtime_error);

    CompletionSource<int> canceling;
    Task<int> canceled = Twice(canceling.GetTask());
    canceling.SetCanceled();
    EXPECT_EQ(canceled.Status(), TaskStatus::Canceled);
    // A canceled task has no value to give, so Result() reports the cancel as an exception of its
    // own type, apart from the faulted case above.
    EXPECT_THROW(canceled.Result(), engine::TaskCanceled);
}

TEST_F(TaskTest, ASourceCompletesOnlyOnce) {
    CompletionSource<int> source;
    EXPECT_TRUE(source.TrySetResult(1));
    EXPECT_FALSE(source.TrySetResult(2));
    EXPECT_FALSE(source.TrySetCanceled());
    // The Try forms report a second completion by returning false, the plain form by throwing.
    // None of the late attempts replaces the first value, which is still 1 at the end.
    EXPECT_THROW(source.SetResult(3), std::logic_error);
    EXPECT_EQ(source.GetTask().Result(), 1);
}

TEST_F(TaskTest, AwaitingACompletedTaskDoesNotSuspend) {
    int after = 0;
    auto run = [&]() -> Task<void> {
        co_await engine::FromResult(5);
        co_await engine::CompletedTask();
        // A default-constructed Task<void> counts as completed, so awaiting it goes straight on,
        // like the two ready tasks before it.
        co_await Task<void>();
        after = 1;
    };
    Task<void> t = run();
    EXPECT_EQ(after, 1);
    EXPECT_TRUE(t.IsCompletedSuccessfully());
}

// Reports the destruction of the coroutine frame's locals. The bool it points to has to outlive
// the frame.
struct Flag {
    bool* destroyed;
    ~Flag() { *destroyed = true; }
};

// Awaits `t`, saying how it ended; `flag` lives in the frame.
Task<void> AwaitAndSay(Task<int> t, bool* localDestroyed, std::string* how) {
    Flag flag{localDestroyed};
    try {
        co_await t;
        *how = "resumed";
    } catch (const engine::TaskCanceled&) {
        *how = "canceled";
        // Throwing again is what makes the outer task end as canceled. Swallowing the exception
        // here would make it complete successfully.
        throw;
    }
}

TEST_F(TaskTest, DroppingAnUncompletedSourceCancelsItsWaitersSoTheirCleanupRuns) {
    bool localDestroyed = false;
    std::string how;
    // Declared outside the block so that the waiting task outlives the source and its final state
    // can still be read.
    Task<void> outer;
    {
        CompletionSource<int> source;
        outer = AwaitAndSay(source.GetTask(), &localDestroyed, &how);
        EXPECT_FALSE(localDestroyed);
    }
    // No drain is needed: the source was dropped on the main thread, so the catch and the cleanup
    // ran during its destruction at the closing brace.
    EXPECT_EQ(how, "canceled") << "the awaiter's catch sees the cancellation";
    EXPECT_TRUE(localDestroyed);
    EXPECT_TRUE(outer.IsCanceled());
}

TEST_F(TaskTest, ASourceDroppedOnAWorkerCancelsItsWaitersOnTheMainThread) {
    // Stores the thread that destroys the frame's locals, which shows where the coroutine was
    // unwound.
    struct ThreadRecorder {
        std::thread::id* freedOn;
        ~ThreadRecorder() { *freedOn = std::this_thread::get_id(); }
    };
    std::thread::id freedOn;
    bool canceled = false;
    auto run = [&](Task<int> t) -> Task<void> {
        ThreadRecorder recorder{&freedOn};
        try {
            co_await t;
        } catch (const engine::TaskCanceled&) {
            // The cancel is swallowed here, so this coroutine runs to its end and its task counts
            // as successful, unlike AwaitAndSay, which throws again.
            canceled = true;
        }
    };
    Task<void> outer;
    {
        auto source = std::make_unique<CompletionSource<int>>();
        outer = run(source->GetTask());
        // The source is moved into the thread's closure so that its destructor runs on the worker.
        // The lambda is mutable because reset() changes the captured pointer.
        std::thread([s = std::move(source)]() mutable { s.reset(); }).join();
    }
    // A default-constructed id stands for no thread, so equality means that the recorder has not
    // been destroyed yet.
    EXPECT_EQ(freedOn, std::thread::id()) << "not freed on the worker";
    MainThread::DrainForTests();
    EXPECT_EQ(freedOn, std::this_thread::get_id());
    EXPECT_TRUE(canceled);
    EXPECT_TRUE(outer.IsCompletedSuccessfully());
}

TEST_F(TaskTest, AwaitingATaskOfAMoveOnlyValueMovesItOut) {
    CompletionSource<std::unique_ptr<int>> source;
    int got = 0;
    auto run = [&](Task<std::unique_ptr<int>> t) -> Task<int> {
        // A unique_ptr cannot be copied, so the await has to hand the value over and leave the
        // finished task without it.
        std::unique_ptr<int> p = co_await t;
        got = *p;
        co_return *p + 1;
    };
    Task<int> task = run(source.GetTask());
    source.SetResult(std::make_unique<int>(41));
    EXPECT_EQ(got, 41);
    EXPECT_EQ(task.Result(), 42);

    auto ready = engine::FromResult(std::make_unique<int>(7));
    auto take = [](Task<std::unique_ptr<int>> t) -> Task<int> { co_return *(co_await t); };
    // Both calls pass a handle to the same finished task. The first await takes the 7 out, so the
    // second finds nothing to take and its coroutine faults.
    EXPECT_EQ(take(ready).Result(), 7);
    EXPECT_TRUE(take(ready).IsFaulted()) << "the value can be taken once";
}

TEST_F(TaskTest, WhenAllWaitsForEveryTaskAndKeepsListOrder) {
    CompletionSource<int> a, b, c;
    auto all = engine::WhenAll(std::vector<Task<int>>{a.GetTask(), b.GetTask(), c.GetTask()});
    // The sources finish in the order c, a, b, while the expected result is 1, 2, 3: each value
    // goes to its task's place in the list, not to its place in time.
    c.SetResult(3);
    a.SetResult(1);
    EXPECT_FALSE(all.IsCompleted());
    b.SetResult(2);
    ASSERT_TRUE(all.IsCompletedSuccessfully());
    EXPECT_EQ(all.Result(), (std::vector<int>{1, 2, 3}));
}

TEST_F(TaskTest, WhenAllFaultsWithTheFirstFailureInListOrderOnlyOnceAllAreDone) {
    CompletionSource<void> a, b, c;
    auto all = engine::WhenAll(std::vector<Task<void>>{a.GetTask(), b.GetTask(), c.GetTask()});
    // The third task fails first in time, but the second comes earlier in the list, so "second" is
    // the error that has to be reported.
    c.SetException(std::make_exception_ptr(std::runtime_error("third")));
    b.SetException(std::make_exception_ptr(std::runtime_error("second")));
    EXPECT_FALSE(all.IsCompleted()) << "the first task is still running";
    a.SetResult();
    ASSERT_TRUE(all.IsFaulted());
    EXPECT_EQ(engine::ExceptionMessage(all.Exception()), "second");

    // With nothing to wait for, the combined task is complete as soon as it is made. Otherwise an
    // empty list would hang its awaiter.
    auto none = engine::WhenAll(std::vector<Task<void>>{});
    EXPECT_TRUE(none.IsCompletedSuccessfully());

    CompletionSource<std::string> s;
    CompletionSource<void> v;
    auto mixed = engine::WhenAll(s.GetTask(), v.GetTask());
    v.SetCanceled();
    s.SetResult("x");
    // One canceled member cancels the whole, even though the other one delivered its value
    // afterwards.
    EXPECT_TRUE(mixed.IsCanceled());
}

TEST_F(TaskTest, FireAndForgetLogsAFailureButNotASuccessOrACancel) {
    engine::LogCapture capture;
    CompletionSource<void> ok, canceled, failing;
    engine::FireAndForget(ok.GetTask(), "ok task");
    engine::FireAndForget(canceled.GetTask(), "canceled task");
    engine::FireAndForget(failing.GetTask(), "failing task");
    ok.SetResult();
    canceled.SetCanceled();
    failing.SetException(std::make_exception_ptr(std::runtime_error("it broke")));

    auto lines = capture.Lines();
    // One failure writes two lines, the exception's message and then one with the name given to
    // FireAndForget. The success and the cancel add none, so the count covers them too.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].text, "it broke");
    EXPECT_NE(lines[1].text.find("failing task"), std::string::npos);
}

TEST_F(TaskTest, DelayCompletesAfterItsTimeOnTheFrameClock) {
    // The delay is in milliseconds and the ticks are in seconds: the clock stands at 50, 90 and
    // then 110 ms, and only the last is past 100.
    Task<void> d = engine::Delay(100);
    Engine::Tick(0.05);
    EXPECT_FALSE(d.IsCompleted());
    Engine::Tick(0.04);
    EXPECT_FALSE(d.IsCompleted());
    Engine::Tick(0.02);
    EXPECT_TRUE(d.IsCompletedSuccessfully());
}

TEST_F(TaskTest, NextFrameAndDelayZeroResumeInTheNextFrameBeforeUpdate) {
    std::vector<std::string> log;
    auto& go = engine::GameObject::Create("u");
    struct Updater : engine::Component {
        std::vector<std::string>* log = nullptr;
        void Update() override { log->push_back("Update " + std::to_string(engine::Time::FrameCount())); }
    };
    go.AddComponent<Updater>().log = &log;
    // Runs one frame and drops its entries, so that the loop below starts with the component
    // already updating and an empty log.
    Engine::Tick();
    log.clear();
    for (bool zero : {false, true}) {
        SCOPED_TRACE(zero);
        Task<void> t = zero ? engine::Delay(0) : engine::NextFrame();
        EXPECT_FALSE(t.IsCompleted()) << "never at once";
        t.ContinueWith([&] { log.push_back("resumed " + std::to_string(engine::Time::FrameCount())); });
        Engine::Tick();
        // Exactly two entries show that the continuation and Update each ran once in this frame.
        // The two checks below fix their order.
        ASSERT_EQ(log.size(), 2u);
        EXPECT_EQ(log[0].substr(0, 7), "resumed");
        EXPECT_EQ(log[1].substr(0, 6), "Update");
        log.clear();
    }

    // A wait loop inside a frame lets frames go on instead of spinning.
    bool ready = false;
    int rounds = 0;
    auto poll = [&]() -> Task<void> {
        while (!ready) {
            ++rounds;
            co_await engine::Delay(0);
        }
    };
    // The first round runs inside this call, before any frame. Two ticks add one round each, which
    // gives 3; the third tick finds ready set and leaves the loop without counting.
    Task<void> polling = poll();
    Engine::Tick();
    Engine::Tick();
    EXPECT_EQ(rounds, 3);
    ready = true;
    Engine::Tick();
    EXPECT_TRUE(polling.IsCompletedSuccessfully());
}

class Waiter : public engine::Component {
public:
    engine::CompletionSource<int> source;
    bool* touchedAfterResume = nullptr;
    int value = 0;

    // The frame uses this after the await, so it may only be resumed while the component exists.
    // The two tests below cover both outcomes.
    Task<void> Wait() {
        int v = co_await source.GetTask();
        value = v;  // must never run once this component is gone
        *touchedAfterResume = true;
    }
};

TEST_F(TaskTest, AMemberCoroutineOfADestroyedComponentDoesNotResume) {
    bool touched = false;
    auto& go = engine::GameObject::Create("waiter");
    auto& waiter = go.AddComponent<Waiter>();
    waiter.touchedAfterResume = &touched;
    // A copy held by the test outlives the component, so there is still something to complete
    // after the component is gone.
    auto source = waiter.source;
    Task<void> task = waiter.Wait();

    engine::Destroy(go);
    // Destroy only marks the object; it is freed at the end of this frame, so the tick has to come
    // before the completion.
    Engine::Tick();
    std::thread([&] { source.SetResult(5); }).join();
    MainThread::DrainForTests();

    EXPECT_FALSE(touched);
    EXPECT_TRUE(task.IsCanceled()) << "whoever awaited the dropped coroutine learns it was canceled";
}

TEST_F(TaskTest, AMemberCoroutineOfALiveComponentResumes) {
    bool touched = false;
    auto& waiter = engine::GameObject::Create("waiter").AddComponent<Waiter>();
    waiter.touchedAfterResume = &touched;
    Task<void> task = waiter.Wait();
    // With the component alive and the call on the main thread, the member coroutine finishes
    // inside SetResult, so the checks need no tick or drain.
    waiter.source.SetResult(5);
    EXPECT_TRUE(touched);
    EXPECT_EQ(waiter.value, 5);
    EXPECT_TRUE(task.IsCompletedSuccessfully());
}

}  // namespace
