/*
 * Performs HTTP GETs with libcurl, either blocking or on a worker thread. GetAsync hands the
 * blocking Get to TransferThreads along with a cancel flag, which libcurl polls through the
 * progress callback, and then posts the response to the main thread.
 */
#include "engine/http/WebRequest.hpp"

#include <curl/curl.h>

#include <memory>
#include <mutex>
#include <utility>

#include "engine/MainThread.hpp"
#include "engine/http/TransferThreads.hpp"

namespace engine::http {

namespace {

size_t Append(char* data, size_t size, size_t count, void* user) {
    auto* body = static_cast<std::vector<uint8_t>*>(user);
    body->insert(body->end(), data, data + size * count);
    // libcurl treats any other count as a write error and aborts the transfer.
    return size * count;
}

void GlobalInitOnce() {
    // curl_global_init must finish before any handle is used, and transfers may start on several
    // threads at once.
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

struct CurlDeleter {
    void operator()(CURL* curl) const { curl_easy_cleanup(curl); }
};

}  // namespace

WebResponse WebRequest::Get(const std::string& url, long timeoutMs) { return Get(url, timeoutMs, nullptr); }

WebResponse WebRequest::Get(const std::string& url, long timeoutMs, const std::atomic<bool>* cancelled) {
    GlobalInitOnce();
    WebResponse response;
    std::unique_ptr<CURL, CurlDeleter> curl(curl_easy_init());
    if (!curl) {
        response.error = "the transfer could not be set up";
        return response;
    }
    curl_easy_setopt(curl.get(), CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl.get(), CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl.get(), CURLOPT_MAXREDIRS, 5L);
    // Limits both the first address and its redirects to HTTP, so a redirect to a file: address
    // fails.
    curl_easy_setopt(curl.get(), CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl.get(), CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl.get(), CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl.get(), CURLOPT_SSL_VERIFYHOST, 2L);
    // Keeps libcurl from using signals for timeouts, which would not suit worker threads.
    curl_easy_setopt(curl.get(), CURLOPT_NOSIGNAL, 1L);
    // Covers the whole transfer rather than idle time; 0 means no limit.
    curl_easy_setopt(curl.get(), CURLOPT_TIMEOUT_MS, timeoutMs);
    curl_easy_setopt(curl.get(), CURLOPT_WRITEFUNCTION, &Append);
    curl_easy_setopt(curl.get(), CURLOPT_WRITEDATA, &response.body);
    if (cancelled != nullptr) {
        // libcurl skips the progress callback unless this is switched to 0.
        curl_easy_setopt(curl.get(), CURLOPT_NOPROGRESS, 0L);
        curl_easy_setopt(curl.get(), CURLOPT_XFERINFOFUNCTION, &TransferThreads::AbortWhenCancelled);
        curl_easy_setopt(curl.get(), CURLOPT_XFERINFODATA, cancelled);
    }
    const CURLcode result = curl_easy_perform(curl.get());
    if (result != CURLE_OK) {
        response.error = curl_easy_strerror(result);
        // Drops the part that arrived before the failure, so an error never comes with half a
        // body.
        response.body.clear();
        return response;
    }
    // A status such as 404 is still a completed transfer: it lands here with error empty, so
    // callers must check responseCode too.
    curl_easy_getinfo(curl.get(), CURLINFO_RESPONSE_CODE, &response.responseCode);
    return response;
}

void WebRequest::GetAsync(std::string url, std::function<void(WebResponse)> done, long timeoutMs) {
    TransferThreads::Get().Run([url = std::move(url), done = std::move(done), timeoutMs](const std::atomic<bool>& cancelled) mutable {
        auto response = std::make_shared<WebResponse>(Get(url, timeoutMs, &cancelled));
        // A transfer cancelled at exit hands nothing on: the queue may be gone.
        if (cancelled) return;
        // Holding the response by shared pointer means copying the queued function does not copy
        // the body, and it can still be moved out inside a const lambda.
        engine::MainThread::Post([done = std::move(done), response] { done(std::move(*response)); });
    });
}

void WebRequest::CancelAll() { TransferThreads::Get().CancelAll(); }

}  // namespace engine::http
