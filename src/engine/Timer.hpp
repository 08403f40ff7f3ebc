#pragma once
// Main-thread timers on the frame clock (unscaled). Callbacks run in the frame loop's timer
// pass, in creation order when several are due; an exception is logged and the timer goes on.
//
//   engine::Timer::Once(1000, [] { ... }).AddTo(gameObject());    // dies with the object
//   auto sub = engine::Timer::Every(1000, [](std::int64_t tick) { ... }, 0);  // at once, then every 1 s
//   sub.Dispose();

#include <cstdint>
#include <functional>

#include "engine/Subscription.hpp"

namespace engine {

class Timer {
public:
    // Calls `fn` once, at the first timer pass at least `ms` milliseconds from now.
    static Subscription Once(double ms, std::function<void()> fn);

    // Calls `fn` with the tick index (0, 1, 2...) every `periodMs`; the first tick comes after
    // `dueMs` (0: at the next timer pass; negative: after one period). At most one tick per
    // frame; a late tick does not shift the ticks after it, but after a stall longer than a
    // period it fires once and the next tick comes one period from then.
    static Subscription Every(double periodMs, std::function<void(std::int64_t tick)> fn, double dueMs = -1);
    static Subscription Every(double periodMs, std::function<void()> fn, double dueMs = -1);

    // Timers waiting (disposed ones are counted until the next pass removes them).
    static std::size_t Count();
};

namespace detail {
// The frame loop's timer pass.
void RunTimers();
void ClearTimersForTests();
}  // namespace detail

}  // namespace engine
