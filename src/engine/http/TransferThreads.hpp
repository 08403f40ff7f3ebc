#pragma once
// The worker threads of the HTTP transfers in flight. A thread is joined when a later transfer
// starts after it ended, or by CancelAll; none is ever left running at exit, so no transfer
// posts to the main-thread queue after it is gone.

#include <atomic>
#include <functional>
#include <list>
#include <memory>
#include <mutex>
#include <thread>

#include <curl/curl.h>

namespace engine::http {

class TransferThreads {
public:
    // Made on the first transfer, after the main-thread queue, so ended before it at exit.
    static TransferThreads& Get();
    ~TransferThreads();

    // Runs `work` on a thread of its own; `cancelled` turns true when CancelAll asks it to stop.
    void Run(std::function<void(const std::atomic<bool>& cancelled)> work);

    // Asks every running transfer to stop and waits for its thread to end.
    void CancelAll();

    // A libcurl progress callback that aborts the transfer once `user` (an std::atomic<bool>)
    // reads true. Set it with CURLOPT_NOPROGRESS 0 and CURLOPT_XFERINFODATA the flag.
    static int AbortWhenCancelled(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t);

private:
    struct Entry {
        std::thread thread;
        std::shared_ptr<std::atomic<bool>> cancelled;
        std::shared_ptr<std::atomic<bool>> done;
    };
    std::mutex mutex_;
    std::list<Entry> entries_;
};

}  // namespace engine::http
