/*
 * Keeps one process-wide list of callables that any thread can append to and the main thread runs
 * in batches. Drain takes the whole list under the lock and runs it with the lock released, so an
 * entry may itself post or drain.
 */
#include "engine/MainThread.hpp"

#include <unistd.h>

#include <atomic>
#include <vector>
#include <mutex>
#include <thread>

#include "engine/Log.hpp"

namespace engine {

namespace {

struct Queue {
    std::mutex mutex;
    std::vector<std::function<void()>> entries;
    // The batch being run, kept with its capacity so that a steady frame allocates nothing.
    std::vector<std::function<void()>> draining;
    bool inDrain = false;
    std::atomic<bool> bound{false};
    std::thread::id boundId;
};

Queue& TheQueue() {
    static Queue* queue = new Queue;  // never destroyed: posts may come while the process exits
    return *queue;
}

}  // namespace

void MainThread::Post(std::function<void()> work) {
    if (!work) return;
    auto& q = TheQueue();
    std::lock_guard lock(q.mutex);
    q.entries.push_back(std::move(work));
}

bool MainThread::IsMainThread() {
    auto& q = TheQueue();
    if (q.bound.load(std::memory_order_acquire)) {
        // The acquire load pairs with the release store in BindToCurrentThread, so boundId is read
        // only after it has been written.
        return std::this_thread::get_id() == q.boundId;
    }
    // On Linux the initial thread's id equals the process id.
    return gettid() == getpid();
}

void MainThread::BindToCurrentThread() {
    auto& q = TheQueue();
    q.boundId = std::this_thread::get_id();
    q.bound.store(true, std::memory_order_release);
}

std::size_t MainThread::Drain() {
    auto& q = TheQueue();
    // A drain from inside an entry uses a batch of its own.
    std::vector<std::function<void()>> nested;
    // The outer loop is still iterating over draining, so a nested drain must not swap into it. If
    // A and B are queued and A posts C and then drains, C runs before B.
    auto& batch = q.inDrain ? nested : q.draining;
    {
        std::lock_guard lock(q.mutex);
        if (q.entries.empty()) return 0;
        batch.swap(q.entries);
    }
    const bool outer = !q.inDrain;
    q.inDrain = true;
    for (auto& work : batch) {
        try {
            work();
        } catch (...) {
            LogException(std::current_exception(), "a main-thread queue entry");
        }
    }
    // Only the outermost drain clears the flag; otherwise a second nested drain would pick the
    // batch in use.
    if (outer) q.inDrain = false;
    const std::size_t ran = batch.size();
    batch.clear();
    return ran;
}

void MainThread::DrainForTests() {
    for (int round = 0; round < 1000 && Pending() > 0; ++round) {
        Drain();
    }
}

std::size_t MainThread::Pending() {
    auto& q = TheQueue();
    std::lock_guard lock(q.mutex);
    return q.entries.size();
}

void MainThread::ClearForTests() {
    auto& q = TheQueue();
    // Declared outside the locked block so that the callables are destroyed after the unlock; a
    // captured object's destructor may then post without deadlocking.
    std::vector<std::function<void()>> dropped;
    {
        std::lock_guard lock(q.mutex);
        dropped.swap(q.entries);
    }
}

}  // namespace engine
