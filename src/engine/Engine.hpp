#pragma once
// The frame loop. One frame (Tick) runs, in this order:
//   1. the frame clock advances; OnBeginFrame (input);
//   2. the load point: a scene asked for with SceneManager::LoadScene is loaded;
//   3. Start of every component enabled since the last frame;
//   4. the fixed steps due (0.02 s of scaled time each, at most 0.33 s per frame): FixedUpdate,
//      then the tasks awaiting NextFixedStep;
//   5. the main-thread queue (MainThread::Post), then the timers, then the tasks awaiting
//      NextFrame (or Delay(0)) since an earlier frame;
//   6. Update; the tweens; LateUpdate;
//   7. OnRender, then the tasks awaiting EndOfFrame;
//   8. the destroys asked for during the frame.

#include <functional>

#include "engine/Event.hpp"

namespace engine {

class Engine {
public:
    // One frame of 1 / TargetFrameRate() seconds (tests: deterministic time).
    static void Tick();
    static void Tick(double deltaSeconds);

    // Runs frames paced to the target frame rate on real time until Quit() or `maxFrames`
    // frames (negative: no limit). Returns the number of frames run. A frame's delta is at
    // most 1/3 s (a stall does not make one huge step); a failure escaping a frame is logged.
    static long Run(long maxFrames = -1);
    static void Quit();
    static bool QuitRequested();

    static void SetTargetFrameRate(int framesPerSecond);
    static int TargetFrameRate();

    // Ticks (frames of `frameSeconds`, 1 / TargetFrameRate() when negative), sleeping a
    // millisecond between frames so that other threads get on, until `done()` or
    // `timeoutSeconds` of real time. Returns done().
    static bool TickUntil(const std::function<bool()>& done, double timeoutSeconds = 10, double frameSeconds = -1);

    // Whether a Tick is running.
    static bool InFrame();

    static Event<>& OnBeginFrame();
    static Event<>& OnRender();

    // Destroys every object (with their hooks), drops queued work, timers, tweens, waiters,
    // scenes and frame hooks, and resets the clock, the time scale and the frame target.
    static void ResetForTests();
};

namespace detail {
void AddFixedStepWaiter(std::function<void()> resume);
void AddEndOfFrameWaiter(std::function<void()> resume);
void AddNextFrameWaiter(std::function<void()> resume);
}  // namespace detail

}  // namespace engine
