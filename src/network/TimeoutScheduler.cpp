/*
 * Runs delayed actions on one worker thread, which the first Schedule starts. Two maps share one
 * mutex: due_ orders timers by deadline and id, and byId_ gives Cancel the deadline it needs to
 * find an entry. Run sleeps until the earliest deadline or a notification, then looks again.
 */
#include "network/TimeoutScheduler.hpp"

#include <exception>

#include <spdlog/spdlog.h>

namespace Zelk::Network {

TimeoutScheduler::~TimeoutScheduler() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    // Timers still pending are dropped; the join waits for an action already running.
    if (thread_.joinable()) thread_.join();
}

uint64_t TimeoutScheduler::Schedule(int delayMs, std::function<void()> action) {
    std::lock_guard lock(mutex_);
    const uint64_t id = nextId_++;
    const auto when = Clock::now() + std::chrono::milliseconds(delayMs);
    // The id in the key keeps two timers with the same deadline apart.
    due_.emplace(std::make_pair(when, id), std::move(action));
    byId_.emplace(id, when);
    if (!thread_.joinable()) thread_ = std::thread([this] { Run(); });
    wake_.notify_all();
    return id;
}

bool TimeoutScheduler::Cancel(uint64_t id) {
    std::lock_guard lock(mutex_);
    auto it = byId_.find(id);
    if (it == byId_.end()) return false;
    due_.erase(std::make_pair(it->second, id));
    byId_.erase(it);
    return true;
}

std::size_t TimeoutScheduler::PendingCount() const {
    std::lock_guard lock(mutex_);
    return due_.size();
}

void TimeoutScheduler::Run() {
    std::unique_lock lock(mutex_);
    while (!stopping_) {
        if (due_.empty()) {
            wake_.wait(lock);
            continue;
        }
        auto first = due_.begin();
        // A copy: a Cancel while waiting frees the entry the deadline came from.
        const Clock::time_point deadline = first->first.first;
        if (Clock::now() < deadline) {
            wake_.wait_until(lock, deadline);
            continue;
        }
        auto action = std::move(first->second);
        byId_.erase(first->first.second);
        due_.erase(first);
        // Unlocked so the action can itself call Schedule or Cancel; its entry is already gone, so
        // Cancel returns false from here on.
        lock.unlock();
        try {
            action();
        } catch (const std::exception& e) {
            spdlog::error("timer action failed: {}", e.what());
        }
        lock.lock();
    }
}

}  // namespace Zelk::Network
