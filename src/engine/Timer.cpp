/*
 * Keeps pending callbacks in one list and fires those whose due time on the unscaled clock has
 * come. Schedule adds an entry, directly on the main thread or through a posted job from another,
 * and returns a subscription sharing a disposed flag with it. RunTimers tests flag and due time,
 * then erases flagged entries once the pass is over.
 */
#include "engine/Timer.hpp"

#include <atomic>
#include <memory>
#include <vector>

#include "engine/Log.hpp"
#include "engine/MainThread.hpp"
#include "engine/Time.hpp"

namespace engine {

namespace {

struct Entry {
    double due = 0;
    double period = -1;  // negative: once
    std::int64_t tick = 0;
    std::shared_ptr<std::function<void(std::int64_t)>> fn;  // shared: a firing copies no closure
    std::shared_ptr<std::atomic<bool>> disposed;
};

struct Timers {
    std::vector<Entry> entries;
};

Timers& TheTimers() {
    static Timers* timers = new Timers;  // never destroyed: see MainThread
    return *timers;
}

Subscription Schedule(double dueSeconds, double periodSeconds, std::function<void(std::int64_t)> fn) {
    auto disposed = std::make_shared<std::atomic<bool>>(false);
    auto add = [=]() mutable {
        Entry e;
        // Read when the entry is added, so a timer requested on another thread counts its delay
        // from when the posted job runs.
        e.due = Time::UnscaledSeconds() + dueSeconds;
        e.period = periodSeconds;
        e.fn = std::make_shared<std::function<void(std::int64_t)>>(std::move(fn));
        e.disposed = disposed;
        TheTimers().entries.push_back(std::move(e));
    };
    if (MainThread::IsMainThread()) {
        add();
    } else {
        MainThread::Post(std::move(add));
    }
    // Disposing only sets the flag, so a callback can do it while RunTimers is walking the list.
    return Subscription([disposed] { disposed->store(true); });
}

}  // namespace

Subscription Timer::Once(double ms, std::function<void()> fn) {
    return Schedule(ms / 1000.0, -1, [fn = std::move(fn)](std::int64_t) { fn(); });
}

Subscription Timer::Every(double periodMs, std::function<void(std::int64_t)> fn, double dueMs) {
    // A zero or negative period becomes 0, not a negative value, so the timer fires on every pass
    // instead of once.
    double period = periodMs > 0 ? periodMs / 1000.0 : 0;
    double due = dueMs < 0 ? period : dueMs / 1000.0;
    return Schedule(due, period, std::move(fn));
}

Subscription Timer::Every(double periodMs, std::function<void()> fn, double dueMs) {
    return Every(periodMs, [fn = std::move(fn)](std::int64_t) { fn(); }, dueMs);
}

std::size_t Timer::Count() { return TheTimers().entries.size(); }

namespace detail {

void RunTimers() {
    auto& entries = TheTimers().entries;
    const double now = Time::UnscaledSeconds();
    // Timers made by a callback wait for the next pass.
    const std::size_t count = entries.size();
    for (std::size_t i = 0; i < count; ++i) {
        Entry& e = entries[i];
        if (e.disposed->load() || e.due > now) continue;
        auto fn = e.fn;  // the callback may add timers, which moves the entries
        auto disposed = e.disposed;
        const std::int64_t tick = e.tick;
        if (e.period < 0) {
            // Flagged before the call, so a one-shot that throws is still removed.
            disposed->store(true);
        } else {
            // With period 1 and due 5, a pass at 5.3 moves due to 6. A pass at 7.5 also gives 6,
            // already past, so due becomes 8.5.
            e.due += e.period;
            // After a stall it fires once and goes on from now, rather than catching up.
            if (e.due <= now) e.due = now + e.period;
            ++e.tick;
        }
        try {
            (*fn)(tick);
        } catch (...) {
            LogException(std::current_exception(), "a timer callback");
        }
    }
    std::erase_if(entries, [](const Entry& e) { return e.disposed->load(); });
}

void ClearTimersForTests() {
    auto dropped = std::move(TheTimers().entries);
    TheTimers().entries.clear();
}

}  // namespace detail

}  // namespace engine
