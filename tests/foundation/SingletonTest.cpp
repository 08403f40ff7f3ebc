/*
 * Exercises two singleton bases: one reached through a pointer that turns null after its destroy
 * hook, the other through a reference that is built anew after Dispose. Small managers count their
 * constructions in globals, and the tests compare those counts with the instances handed out.
 * Racing callers are released together by a barrier, and slow constructors keep them overlapping.
 * Instances outlive a single test, so tests reset or dispose them and set the counters again
 * before measuring.
 */
#include "foundation/Singleton.hpp"
#include "foundation/SingletonNonmono.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <barrier>
#include <memory>
#include <stdexcept>
#include <thread>
#include <vector>

namespace {

using Quorlo::Common::Singleton;
using Zelk::Assets::Scripts::Common::Util::SingletonNonmono;

std::atomic<int> slowConstructions{0};

class SlowManager : public Singleton<SlowManager> {
    friend class Singleton<SlowManager>;
    SlowManager() {
        ++slowConstructions;
        // Holds the constructor open for 20 ms so that the other threads arrive while it is still
        // running; an instant constructor could hide a double construction.
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
};

int failuresLeft = 0;
int flakyConstructions = 0;

class FlakyManager : public Singleton<FlakyManager> {
    friend class Singleton<FlakyManager>;
    FlakyManager() {
        ++flakyConstructions;
        if (failuresLeft > 0) {
            // Counted down before the throw, so failuresLeft = 1 makes exactly one attempt fail
            // and the next one succeed.
            --failuresLeft;
            throw std::runtime_error("not ready");
        }
    }

public:
    // Gives the test a public way to fire the OnDestroy hook.
    void Quit() { OnDestroy(); }
};

// A constructor that reaches another singleton: the outer lock is held around the inner.
class InnerManager : public Singleton<InnerManager> {
    friend class Singleton<InnerManager>;
    InnerManager() = default;
};
class OuterManager : public Singleton<OuterManager> {
    friend class Singleton<OuterManager>;
    OuterManager() : inner(InnerManager::Instance()) {}

public:
    InnerManager* inner;
};

// Runs body(0) to body(threads - 1) at nearly the same moment: each thread waits at the barrier
// until all have arrived. The lambdas hold references to locals and to body, which stay valid
// because every thread is joined before the return. The index i is captured by value, as the loop
// changes it.
template <class F>
void RunTogether(int threads, F body) {
    std::barrier start(threads);
    std::vector<std::thread> pool;
    for (int i = 0; i < threads; ++i) {
        pool.emplace_back([&, i] {
            start.arrive_and_wait();
            body(i);
        });
    }
    for (auto& t : pool) {
        t.join();
    }
}

TEST(SingletonTest, ThreadsAskingAtOnceShareOneConstruction) {
    SlowManager::ResetForTests();
    slowConstructions = 0;
    std::vector<SlowManager*> seen(8, nullptr);
    // Each thread writes only its own element of the presized vector, so the results need no lock.
    RunTogether(8, [&](int i) { seen[i] = SlowManager::Instance(); });
    EXPECT_EQ(slowConstructions.load(), 1);
    for (SlowManager* s : seen) {
        EXPECT_NE(s, nullptr);
        EXPECT_EQ(s, seen[0]);
    }
    EXPECT_EQ(SlowManager::Instance(), seen[0]);
    SlowManager::ResetForTests();
}

TEST(SingletonTest, AThrowingConstructorStoresNothingAndTheNextCallRetries) {
    FlakyManager::ResetForTests();
    failuresLeft = 1;
    flakyConstructions = 0;
    EXPECT_THROW(FlakyManager::Instance(), std::runtime_error);
    FlakyManager* made = FlakyManager::Instance();
    ASSERT_NE(made, nullptr);
    // Two constructions: the one that threw and the retry that succeeded. The later Instance call
    // must not raise the count to three.
    EXPECT_EQ(flakyConstructions, 2);
    EXPECT_EQ(FlakyManager::Instance(), made);
    EXPECT_EQ(flakyConstructions, 2);
    FlakyManager::ResetForTests();
}

TEST(SingletonTest, AfterTheDestroyHookInstanceGivesNothing) {
    FlakyManager::ResetForTests();
    failuresLeft = 0;
    FlakyManager::Instance()->Quit();
    EXPECT_TRUE(FlakyManager::IsQuitting());
    EXPECT_EQ(FlakyManager::Instance(), nullptr);
    EXPECT_EQ(FlakyManager::Instance(), nullptr);
    // The quitting state lasts until the reset; without it Instance would go on returning null
    // here and in later tests that use this type.
    FlakyManager::ResetForTests();
    EXPECT_NE(FlakyManager::Instance(), nullptr);
    FlakyManager::ResetForTests();
}

TEST(SingletonTest, EachClosedTypeHasItsOwnInstanceAndANestedConstructionWorks) {
    OuterManager::ResetForTests();
    InnerManager::ResetForTests();
    OuterManager* outer = OuterManager::Instance();
    ASSERT_NE(outer, nullptr);
    EXPECT_EQ(outer->inner, InnerManager::Instance());
    EXPECT_NE(static_cast<void*>(outer), static_cast<void*>(InnerManager::Instance()));
    OuterManager::ResetForTests();
    InnerManager::ResetForTests();
}

std::atomic<int> toolConstructions{0};
std::atomic<int> toolDestroys{0};

// The constructor is public, unlike those of the managers above, so that a test can also build an
// object that is not the shared instance.
class Toolbox : public SingletonNonmono<Toolbox> {
    friend class SingletonNonmono<Toolbox>;

public:
    Toolbox() {
        ++toolConstructions;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    int value = 0;

protected:
    void Destroy() override { ++toolDestroys; }
};

TEST(SingletonNonmonoTest, CreatedOnceForManyThreadsAndFreshAfterDispose) {
    toolConstructions = 0;
    toolDestroys = 0;
    std::vector<Toolbox*> seen(8, nullptr);
    RunTogether(8, [&](int i) { seen[i] = &Toolbox::Instance(); });
    EXPECT_EQ(toolConstructions.load(), 1);
    for (Toolbox* t : seen) {
        EXPECT_EQ(t, seen[0]);
    }
    // Marks this instance, so that reading 0 after Dispose proves a new object was made.
    Toolbox::Instance().value = 42;

    Toolbox::Instance().Dispose();
    EXPECT_EQ(toolDestroys.load(), 1);
    EXPECT_FALSE(Toolbox::IsCreated());

    EXPECT_EQ(Toolbox::Instance().value, 0);
    EXPECT_EQ(toolConstructions.load(), 2);

    // A stray object that is not the instance: only its resources are released.
    auto stray = std::make_unique<Toolbox>();
    stray->Dispose();
    EXPECT_EQ(toolDestroys.load(), 2);
    // Disposing the stray runs its Destroy hook, raising the count to 2, but must leave the
    // registered instance in place.
    EXPECT_TRUE(Toolbox::IsCreated());
    Toolbox::Instance().Dispose();
}

}  // namespace
