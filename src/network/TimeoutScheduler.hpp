#pragma once
// One-shot timers on a timer thread of their own, cancellable by id. The time-outs
// of awaited requests run here: each action only takes its waiter out and fails it.

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <thread>
#include <unordered_map>
#include <utility>

namespace Zelk::Network {

class TimeoutScheduler {
public:
    using Clock = std::chrono::steady_clock;

    TimeoutScheduler() = default;
    ~TimeoutScheduler();
    TimeoutScheduler(const TimeoutScheduler&) = delete;
    TimeoutScheduler& operator=(const TimeoutScheduler&) = delete;

    // Runs `action` on the timer thread `delayMs` after now; returns its id (never 0).
    uint64_t Schedule(int delayMs, std::function<void()> action);
    // Stops a timer that has not fired; returns whether it was still pending.
    bool Cancel(uint64_t id);
    std::size_t PendingCount() const;

private:
    void Run();

    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::map<std::pair<Clock::time_point, uint64_t>, std::function<void()>> due_;
    std::unordered_map<uint64_t, Clock::time_point> byId_;
    uint64_t nextId_ = 1;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace Zelk::Network
