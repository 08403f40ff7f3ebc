#pragma once
// The HTTP client under the channel list and the request queue (libcurl; certificate and
// host-name checks stay on).

#include <atomic>
#include <functional>

#include "engine/Task.hpp"
#include "network/http/WebRequest.hpp"

namespace Quorlo::Network {

struct HttpClient {
    // Performs the exchange on the calling thread and fills the received part; a transfer
    // whose `cancelled` flag is set ends early with an error.
    static void Perform(WebRequest& request, const std::atomic<bool>* cancelled = nullptr);
    // Performs it on a worker thread; the await resumes on the main thread.
    static engine::Task<WebRequest> SendAsync(WebRequest request);
    // Performs it on a worker thread and then calls `done` on the main thread.
    static void Start(WebRequest request, std::function<void(WebRequest&)> done);
    // Cancels every transfer still running and waits for its thread to end; a cancelled
    // transfer hands nothing to the main thread. Runs by itself at exit; later transfers
    // start as usual.
    static void CancelAll();
};

}  // namespace Quorlo::Network
