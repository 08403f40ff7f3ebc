#pragma once
// The main thread's work queue. Any thread may post; the frame loop drains the queue once
// per frame, in arrival order, catching and logging each entry's exception on its own.

#include <cstddef>
#include <functional>

namespace engine {

class MainThread {
public:
    // Queues `work` to run on the main thread. Thread-safe.
    static void Post(std::function<void()> work);

    // Whether the caller runs on the main thread: the thread bound with BindToCurrentThread,
    // or, when none was bound, the process's initial thread.
    static bool IsMainThread();
    static void BindToCurrentThread();

    // Runs the entries queued before the call (entries they post wait for the next drain).
    // Returns how many ran. Main thread only.
    static std::size_t Drain();

    // Drains until the queue stays empty (bounded, so a self-reposting entry cannot hang a test).
    static void DrainForTests();

    // Entries waiting. Thread-safe.
    static std::size_t Pending();

    // Drops every waiting entry without running it.
    static void ClearForTests();
};

}  // namespace engine
