/*
 * Polls about once a millisecond, running engine::MainThread::Drain on the calling thread between
 * checks, so work posted to the main thread can finish during a test. At the limit both helpers
 * give up and return the final state for the caller to assert.
 */
#pragma once
// Drives the main-thread queue until a task has finished (generous limit, no timing asserts).

#include <chrono>
#include <thread>

#include "engine/MainThread.hpp"
#include "engine/Task.hpp"

namespace HttpTestSupport {

template <class T>
bool AwaitTask(const engine::Task<T>& task, std::chrono::seconds limit = std::chrono::seconds(20)) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!task.IsCompleted() && std::chrono::steady_clock::now() < deadline) {
        engine::MainThread::Drain();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // One more drain runs what was posted just before the loop ended, so its effects are there
    // when the caller looks.
    engine::MainThread::Drain();
    return task.IsCompleted();
}

template <class Pred>
bool PumpUntil(Pred done, std::chrono::seconds limit = std::chrono::seconds(20)) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!done() && std::chrono::steady_clock::now() < deadline) {
        engine::MainThread::Drain();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return done();
}

}  // namespace HttpTestSupport
