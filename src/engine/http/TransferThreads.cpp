/*
 * Runs each piece of work on its own thread and keeps the thread listed until it is joined, either
 * by a later Run or by CancelAll.
 */
#include "engine/http/TransferThreads.hpp"

namespace engine::http {

TransferThreads& TransferThreads::Get() {
    static TransferThreads transfers;
    return transfers;
}

TransferThreads::~TransferThreads() { CancelAll(); }

void TransferThreads::Run(std::function<void(const std::atomic<bool>& cancelled)> work) {
    std::list<Entry> finished;
    std::lock_guard lock(mutex_);
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (it->done->load()) {
            finished.splice(finished.end(), entries_, it++);
        } else {
            ++it;
        }
    }
    // These threads have set done as their last step, so joining them under the lock hardly waits.
    for (auto& entry : finished) entry.thread.join();
    Entry& entry = entries_.emplace_back();
    entry.cancelled = std::make_shared<std::atomic<bool>>(false);
    entry.done = std::make_shared<std::atomic<bool>>(false);
    // The thread shares ownership of both flags, so it does not depend on its list entry.
    entry.thread = std::thread([work = std::move(work), cancelled = entry.cancelled, done = entry.done] {
        work(*cancelled);
        done->store(true);
    });
}

void TransferThreads::CancelAll() {
    std::list<Entry> running;
    {
        std::lock_guard lock(mutex_);
        running.swap(entries_);
    }
    // Flag every thread before joining the first, so they wind down together instead of one after
    // another.
    for (auto& entry : running) entry.cancelled->store(true);
    for (auto& entry : running) entry.thread.join();
}

int TransferThreads::AbortWhenCancelled(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    const auto* cancelled = static_cast<const std::atomic<bool>*>(user);
    return cancelled != nullptr && cancelled->load() ? 1 : 0;
}

}  // namespace engine::http
