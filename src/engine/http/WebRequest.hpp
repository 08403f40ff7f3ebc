#pragma once
// A plain HTTP GET over libcurl, with certificate and host checks left on.
//
//   engine::http::WebRequest::GetAsync(url, [](engine::http::WebResponse r) { ... });  // main thread
//
// GetAsync runs the transfer on a worker thread and hands the response to `done` through
// the main-thread queue. A transport failure gives responseCode 0 and an error text. Transfers
// still running at exit are cancelled and their threads joined; a cancelled one calls nothing.

#include <atomic>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine::http {

struct WebResponse {
    long responseCode = 0;       // HTTP status; 0 when no answer arrived
    std::vector<uint8_t> body;
    std::string error;           // transport error, empty when an answer arrived
};

class WebRequest {
public:
    // Blocking; for worker threads.
    static WebResponse Get(const std::string& url, long timeoutMs = 30000);
    // As Get, aborted as soon as `cancelled` reads true.
    static WebResponse Get(const std::string& url, long timeoutMs, const std::atomic<bool>* cancelled);

    static void GetAsync(std::string url, std::function<void(WebResponse)> done, long timeoutMs = 30000);

    // Cancels the GetAsync transfers still running and waits for their threads to end.
    static void CancelAll();
};

}  // namespace engine::http
