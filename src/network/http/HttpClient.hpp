#pragma once
// The HTTP client under the channel list and the request queue (libcurl; certificate and
// host-name checks stay on).

#include <functional>

#include "engine/Task.hpp"
#include "network/http/WebRequest.hpp"

namespace Quorlo::Network {

struct HttpClient {
    // Performs the exchange on the calling thread and fills the received part.
    static void Perform(WebRequest& request);
    // Performs it on a worker thread; the await resumes on the main thread.
    static engine::Task<WebRequest> SendAsync(WebRequest request);
    // Performs it on a worker thread and then calls `done` on the main thread.
    static void Start(WebRequest request, std::function<void(WebRequest&)> done);
};

}  // namespace Quorlo::Network
