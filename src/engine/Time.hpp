#pragma once
// The frame clock. The frame loop advances it once per frame; everything reads it on the main thread.
// Unscaled time follows the frame deltas as they are; scaled time (frame updates, tweens) is
// multiplied by the time scale. Timers and Delay run on unscaled time.

#include <cstdint>

namespace engine {

class Time {
public:
    static constexpr double kFixedDeltaTime = 0.02;

    // Scaled seconds since start, and of the current frame.
    static double Seconds();
    static double DeltaTime();
    // Unscaled seconds since start, and of the current frame.
    static double UnscaledSeconds();
    static double UnscaledDeltaTime();
    // Scaled time of fixed steps taken so far.
    static double FixedSeconds();

    static double TimeScale();
    // 0 pauses scaled time (frame updates still run, with a zero delta).
    static void SetTimeScale(double scale);

    // Frames begun since start.
    static std::int64_t FrameCount();
};

namespace detail {
// Called by the frame loop.
void BeginFrameTime(double unscaledDelta);
void AdvanceFixedTime();
void ResetTimeForTests();
}  // namespace detail

}  // namespace engine
