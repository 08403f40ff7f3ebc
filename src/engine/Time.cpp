/*
 * Keeps one clock for the whole process, which the frame loop moves and the static getters read.
 * Each frame adds its delta to unscaled time as given and to scaled time after multiplying by the
 * scale, while fixed time grows separately by a constant step. Nothing here locks.
 */
#include "engine/Time.hpp"

#include <algorithm>

namespace engine {

namespace {

struct Clock {
    double seconds = 0;
    double delta = 0;
    double unscaledSeconds = 0;
    double unscaledDelta = 0;
    double fixedSeconds = 0;
    double scale = 1;
    std::int64_t frames = 0;
};

Clock& TheClock() {
    static Clock clock;
    return clock;
}

}  // namespace

double Time::Seconds() { return TheClock().seconds; }
double Time::DeltaTime() { return TheClock().delta; }
double Time::UnscaledSeconds() { return TheClock().unscaledSeconds; }
double Time::UnscaledDeltaTime() { return TheClock().unscaledDelta; }
double Time::FixedSeconds() { return TheClock().fixedSeconds; }
double Time::TimeScale() { return TheClock().scale; }
void Time::SetTimeScale(double scale) { TheClock().scale = std::max(0.0, scale); }
std::int64_t Time::FrameCount() { return TheClock().frames; }

namespace detail {

void BeginFrameTime(double unscaledDelta) {
    auto& c = TheClock();
    unscaledDelta = std::max(0.0, unscaledDelta);
    c.unscaledDelta = unscaledDelta;
    c.unscaledSeconds += unscaledDelta;
    // The scale touches this frame's delta only, so changing it later leaves past time alone: 0.02
    // s at scale 0.5 adds 0.01 s.
    c.delta = unscaledDelta * c.scale;
    c.seconds += c.delta;
    ++c.frames;
}

void AdvanceFixedTime() { TheClock().fixedSeconds += Time::kFixedDeltaTime; }

void ResetTimeForTests() { TheClock() = Clock{}; }

}  // namespace detail

}  // namespace engine
