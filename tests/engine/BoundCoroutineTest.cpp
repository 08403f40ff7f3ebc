/*
 * Exercises what becomes of suspended coroutines when the component they belong to is destroyed.
 * The components start coroutines that wait on an engine delay, as a member coroutine or as a
 * lambda handed to StartBound. The tests then destroy the owner, move engine time on with Tick and
 * look at the task state, the timer count and a shared log of strings. The order of the log lines
 * shows whether a frame's locals died before the component did.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.hpp"
#include "engine/GameObject.hpp"
#include "engine/Task.hpp"
#include "engine/Timer.hpp"
#include "EngineTestFixture.hpp"

namespace {

using engine::Engine;
using engine::Task;

// A component with a busy flag that its coroutines reset from a scope guard.
class Busy : public engine::Component {
public:
    explicit Busy(std::vector<std::string>& log) : log_(log) {}
    ~Busy() override { log_.push_back("component freed"); }

    bool busy = false;
    int resumed = 0;

    // The guard lives in the coroutine frame, so it runs when the body finishes and also when the
    // frame is freed while suspended at the delay. resumed goes up in the first case alone, which
    // tells the two apart.
    Task<void> Work(int ms) {
        struct Reset {
            Busy* self;
            ~Reset() {
                self->busy = false;  // a write to freed memory if the component is gone
                self->log_.push_back("guard ran");
            }
        } reset{this};
        busy = true;
        co_await engine::Delay(ms);
        ++resumed;
    }

    // Not a coroutine itself: it returns the task of the lambda, so guard and delay belong to the
    // lambda's frame.
    Task<void> WorkInLambda(int ms) {
        return engine::StartBound(*this, [this, ms]() -> Task<void> {
            struct Reset {
                Busy* self;
                ~Reset() {
                    self->busy = false;
                    self->log_.push_back("guard ran");
                }
            } reset{this};
            busy = true;
            co_await engine::Delay(ms);
            ++resumed;
        });
    }

private:
    std::vector<std::string>& log_;
};

class BoundCoroutineTest : public enginetest::EngineTest {
protected:
    std::vector<std::string> log;  // outlives the objects the fixture destroys at its end
};

TEST_F(BoundCoroutineTest, DestroyingTheOwnerFreesItsSuspendedFramesBeforeItsMemoryAndDisposesTheirDelays) {
    for (bool lambda : {false, true}) {
        SCOPED_TRACE(lambda ? "lambda started with StartBound" : "member coroutine");
        log.clear();
        auto& go = engine::GameObject::Create("box");
        auto& box = go.AddComponent<Busy>(log);
        Task<void> task = lambda ? box.WorkInLambda(100) : box.Work(100);
        EXPECT_TRUE(box.busy);
        // The body runs up to its first co_await inside the call, so busy is set and one timer
        // exists before any Tick. In the second round a count of one also needs the first round's
        // timer to be gone.
        EXPECT_EQ(engine::Timer::Count(), 1u);

        engine::Destroy(go);
        Engine::Tick(0.01);
        EXPECT_EQ(log, (std::vector<std::string>{"guard ran", "component freed"}));
        EXPECT_TRUE(task.IsCanceled());
        Engine::Tick(0.01);
        EXPECT_EQ(engine::Timer::Count(), 0u) << "the delay the frame waited on went with it";
        // 200 ms is past the 100 ms delay. A frame resumed now would end, run its guard and add a
        // third line.
        Engine::Tick(0.2);
        EXPECT_EQ(log.size(), 2u);
    }
}

TEST_F(BoundCoroutineTest, DestroyingOnlyTheComponentFreesItsFramesAndKeepsTheObjectsOthers) {
    auto& go = engine::GameObject::Create("box");
    auto& doomed = go.AddComponent<Busy>(log);
    auto& kept = go.AddComponent<Busy>(log);
    Task<void> a = doomed.Work(50);
    Task<void> b = kept.WorkInLambda(50);
    engine::Destroy(doomed);
    Engine::Tick(0.01);
    // Compared after 10 ms, before the 50 ms delay of kept is over, because the guard of kept adds
    // a line of its own when it completes.
    EXPECT_EQ(log, (std::vector<std::string>{"guard ran", "component freed"}));
    Engine::Tick(0.1);
    EXPECT_TRUE(a.IsCanceled());
    EXPECT_TRUE(b.IsCompletedSuccessfully());
    EXPECT_EQ(kept.resumed, 1);
    EXPECT_FALSE(kept.busy);
}

class Counter : public engine::Component {
public:
    int n = 0;
};

TEST_F(BoundCoroutineTest, ALambdaStartedBoundNeverResumesOnADestroyedOwner) {
    auto& go = engine::GameObject::Create("c");
    auto& counter = go.AddComponent<Counter>();
    // A plain pointer cannot tell that its target is gone, so it is the binding to counter that
    // has to keep the lambda from resuming.
    Counter* self = &counter;
    Task<void> task = engine::StartBound(counter, [self]() -> Task<void> {
        co_await engine::Delay(50);
        ++self->n;  // on freed memory, were it to run
    });
    engine::Destroy(go);
    Engine::Tick(0.01);
    // 10 ms and 100 ms together pass the 50 ms delay, so an uncancelled task would have resumed by
    // now.
    Engine::Tick(0.1);
    EXPECT_TRUE(task.IsCanceled());
}

TEST_F(BoundCoroutineTest, ATemporaryClosuresCapturesLiveAsLongAsItsFrame) {
    auto& counter = engine::GameObject::Create("c").AddComponent<Counter>();
    std::vector<std::string> said;
    // Declared outside the block so that it is still there to be checked after the closure and
    // words are gone.
    Task<void> task;
    {
        std::string words = "a text long enough to live on the heap, not in the string itself";
        task = engine::StartBound(counter, [words, &said]() -> Task<void> {
            co_await engine::NextFrame();
            said.push_back(words);
        });
    }  // the closure object handed in is gone; its captures live in the coroutine's keeping
    Engine::Tick();
    ASSERT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_EQ(said, (std::vector<std::string>{"a text long enough to live on the heap, not in the string itself"}));
}

TEST_F(BoundCoroutineTest, OnlyTheStartedLambdaIsBoundNotTheCoroutinesItCalls) {
    auto& go = engine::GameObject::Create("c");
    auto& counter = go.AddComponent<Counter>();
    int innerDone = 0;
    // Kept in a named local because a coroutine lambda reads its captures through the closure
    // object, which must therefore exist until the delay has ended.
    auto innerWork = [&]() -> Task<void> {
        co_await engine::Delay(50);
        ++innerDone;
    };
    Task<void> outer = engine::StartBound(counter, [&]() -> Task<void> {
        co_await innerWork();
        ++counter.n;
    });
    engine::Destroy(go);
    Engine::Tick(0.01);
    // 110 ms in all pass the inner 50 ms delay: innerWork reaches its end although the outer frame
    // that awaited it was cancelled.
    Engine::Tick(0.1);
    EXPECT_TRUE(outer.IsCanceled());
    EXPECT_EQ(innerDone, 1) << "an unbound coroutine it started goes on";
}

}  // namespace
