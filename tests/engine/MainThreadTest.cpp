/*
 * Tests the queue that carries work from other threads to the main thread. Post may be called from
 * any thread and only stores the entry; Drain, called here on the main thread, runs what was
 * waiting. The tests cover order, failing entries and entries that post more entries.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <thread>
#include <vector>

#include "engine/Log.hpp"
#include "engine/MainThread.hpp"
#include "EngineTestFixture.hpp"

namespace {

using engine::MainThread;
using MainThreadTest = enginetest::EngineTest;

TEST_F(MainThreadTest, TestsRunOnTheMainThreadAndWorkersDoNot) {
    EXPECT_TRUE(MainThread::IsMainThread());
    // Starts as true so that the false checked below can only come from the worker.
    bool onWorker = true;
    std::thread([&] { onWorker = MainThread::IsMainThread(); }).join();
    EXPECT_FALSE(onWorker);
}

TEST_F(MainThreadTest, EntriesFromManyThreadsRunOnTheMainThreadInArrivalOrderPerThread) {
    constexpr int kThreads = 4;
    constexpr int kPerThread = 200;
    std::vector<std::vector<int>> seen(kThreads);
    std::atomic<int> wrongThread{0};
    std::vector<std::thread> workers;
    for (int t = 0; t < kThreads; ++t) {
        workers.emplace_back([&, t] {
            for (int i = 0; i < kPerThread; ++i) {
                // t and i are copied because the loop variables change and end before the entry
                // runs; seen and wrongThread are captured by reference and outlive the drain.
                MainThread::Post([&, t, i] {
                    if (!MainThread::IsMainThread()) ++wrongThread;
                    // No lock is needed: entries run one after another inside Drain.
                    seen[t].push_back(i);
                });
            }
        });
    }
    for (auto& w : workers) w.join();
    // All workers are joined, so the count is final: 4 threads with 200 entries each make 800.
    EXPECT_EQ(MainThread::Pending(), static_cast<std::size_t>(kThreads * kPerThread));
    MainThread::Drain();
    EXPECT_EQ(wrongThread.load(), 0);
    for (const auto& list : seen) {
        ASSERT_EQ(list.size(), static_cast<std::size_t>(kPerThread));
        for (int i = 0; i < kPerThread; ++i) EXPECT_EQ(list[i], i);
    }
}

TEST_F(MainThreadTest, AFailingEntryIsLoggedAndTheOthersStillRun) {
    engine::LogCapture capture;
    std::vector<int> ran;
    MainThread::Post([&] { ran.push_back(1); });
    MainThread::Post([] { throw std::runtime_error("entry failed"); });
    MainThread::Post([&] { ran.push_back(3); });
    MainThread::Drain();
    EXPECT_EQ(ran, (std::vector<int>{1, 3}));
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "entry failed"));
}

TEST_F(MainThreadTest, EntriesPostedWhileDrainingWaitForTheNextDrain) {
    int second = 0;
    MainThread::Post([&] { MainThread::Post([&] { ++second; }); });
    // Drain returns the number of entries it ran, which is 1, as the inner entry stays queued. An
    // entry that posts itself again therefore cannot keep a single drain running forever.
    EXPECT_EQ(MainThread::Drain(), 1u);
    EXPECT_EQ(second, 0);
    MainThread::Drain();
    EXPECT_EQ(second, 1);
}

}  // namespace
