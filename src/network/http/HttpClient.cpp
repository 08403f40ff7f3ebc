/*
 * Runs HTTP requests with libcurl, one easy handle per request. Perform does the blocking transfer
 * and writes the outcome into the same WebRequest that described it. SendAsync and Start both run
 * Perform on the transfer threads and differ in delivery: one completes a task, the other posts a
 * callback to the main thread. A cancelled request delivers neither.
 */
#include "network/http/HttpClient.hpp"

#include <curl/curl.h>

#include "engine/MainThread.hpp"
#include "engine/http/TransferThreads.hpp"
#include "network/http/MimeForm.hpp"

#include <memory>
#include <mutex>

#include "foundation/StringValueAttribute.hpp"
#include "network/http/Method.hpp"

namespace Quorlo::Network {
namespace {

void InitCurlOnce() {
    // curl_global_init has to run before other libcurl use, and call_once makes concurrent first
    // requests wait for it.
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// libcurl may call this many times for one body, so each piece is appended. Returning anything but
// the full byte count would make libcurl abort the transfer.
size_t AppendBody(char* data, size_t size, size_t count, void* user) {
    static_cast<std::string*>(user)->append(data, size * count);
    return size * count;
}

size_t AppendHeader(char* data, size_t size, size_t count, void* user) {
    const std::string line(data, size * count);
    const auto colon = line.find(':');
    if (colon != std::string::npos) {
        auto trim = [](std::string s) {
            const auto first = s.find_first_not_of(" \t\r\n");
            const auto last = s.find_last_not_of(" \t\r\n");
            return first == std::string::npos ? std::string() : s.substr(first, last - first + 1);
        };
        static_cast<WebRequest*>(user)->responseHeaders.emplace_back(trim(line.substr(0, colon)),
                                                                     trim(line.substr(colon + 1)));
    }
    return size * count;
}

}  // namespace

void HttpClient::Perform(WebRequest& request, const std::atomic<bool>* cancelled) {
    InitCurlOnce();
    // Clears the results of an earlier run, since AppendBody and AppendHeader only add to what is
    // there.
    request.responseCode = 0;
    request.text.clear();
    request.responseHeaders.clear();
    request.error.clear();

    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), &curl_easy_cleanup);
    if (!curl) {
        request.error = "cannot start an HTTP request";
        return;
    }
    CURL* handle = curl.get();
    curl_easy_setopt(handle, CURLOPT_URL, request.url.c_str());
    // Keeps libcurl from using signals for timeouts, which is needed when transfers run on several
    // threads.
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(handle, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(handle, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT, 30L);
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, &AppendBody);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, &request.text);
    curl_easy_setopt(handle, CURLOPT_HEADERFUNCTION, &AppendHeader);
    curl_easy_setopt(handle, CURLOPT_HEADERDATA, &request);
    if (cancelled != nullptr) {
        // libcurl calls the progress function only while NOPROGRESS is off. The flag is passed by
        // pointer and must outlive the transfer.
        curl_easy_setopt(handle, CURLOPT_NOPROGRESS, 0L);
        curl_easy_setopt(handle, CURLOPT_XFERINFOFUNCTION, &engine::http::TransferThreads::AbortWhenCancelled);
        curl_easy_setopt(handle, CURLOPT_XFERINFODATA, cancelled);
    }

    const std::string get(Quorlo::Common::GetStringValue(Method::GET));
    const std::string del(Quorlo::Common::GetStringValue(Method::DELETE));
    if (request.method == get) {
        curl_easy_setopt(handle, CURLOPT_HTTPGET, 1L);
    } else {
        // Changes only the method word sent; whether a body goes out is settled by the options
        // below.
        curl_easy_setopt(handle, CURLOPT_CUSTOMREQUEST, request.method.c_str());
    }
    // Declared outside the branch so that the form lives until the transfer is over.
    MimeForm form;
    if (!request.form.empty()) {
        form = AttachMimeForm(handle, request.form);
    } else if (request.hasBody) {
        // libcurl does not copy this data, so request.body must stay unchanged until
        // curl_easy_perform returns. The explicit size lets the body contain zero bytes.
        curl_easy_setopt(handle, CURLOPT_POSTFIELDS, request.body.data());
        curl_easy_setopt(handle, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
    } else if (request.method != get && request.method != del) {
        // Other methods, such as a POST without a body, send an explicit body of length 0.
        curl_easy_setopt(handle, CURLOPT_POSTFIELDS, "");
        curl_easy_setopt(handle, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(0));
    }

    curl_slist* headerList = nullptr;
    bool contentTypeSet = false;
    for (const auto& [name, value] : request.headers) {
        if (curl_strequal(name.c_str(), "Content-Type")) contentTypeSet = true;
        headerList = curl_slist_append(headerList, (name + ": " + value).c_str());
    }
    // A caller's own Content-Type header wins, in whatever letter case. With a form, libcurl
    // writes the header itself because it must carry the multipart boundary.
    if (!contentTypeSet && !request.contentType.empty() && !form) {
        headerList = curl_slist_append(headerList, ("Content-Type: " + request.contentType).c_str());
    }
    // No "Expect: 100-continue" round trip for bodies.
    headerList = curl_slist_append(headerList, "Expect:");
    curl_easy_setopt(handle, CURLOPT_HTTPHEADER, headerList);

    const CURLcode result = curl_easy_perform(handle);
    // The handle uses the list without copying it, so it can be freed only after the transfer.
    curl_slist_free_all(headerList);
    if (result != CURLE_OK) {
        request.error = curl_easy_strerror(result);
        return;
    }
    curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &request.responseCode);
    // A status of 400 or more counts as an error although the transfer worked: 404 gives "HTTP/1.1
    // 404". The body and headers received stay available.
    if (request.responseCode >= 400) request.error = "HTTP/1.1 " + std::to_string(request.responseCode);
}

engine::Task<WebRequest> HttpClient::SendAsync(WebRequest request) {
    auto source = std::make_shared<engine::CompletionSource<WebRequest>>();
    engine::http::TransferThreads::Get().Run([source, request = std::move(request)](const std::atomic<bool>& cancelled) mutable {
        Perform(request, &cancelled);
        // After a cancellation no result is set, so the returned task does not complete.
        if (!cancelled) source->SetResult(std::move(request));
    });
    // The task itself, not a coroutine awaiting it: a cancelled transfer then leaves nothing
    // suspended behind it.
    return source->GetTask();
}

void HttpClient::Start(WebRequest request, std::function<void(WebRequest&)> done) {
    engine::http::TransferThreads::Get().Run([done = std::move(done), request = std::move(request)](const std::atomic<bool>& cancelled) mutable {
        Perform(request, &cancelled);
        if (cancelled) return;
        // The request moves into the posted function, which owns it while done uses it by
        // reference.
        engine::MainThread::Post([done = std::move(done), request = std::move(request)]() mutable { done(request); });
    });
}

void HttpClient::CancelAll() { engine::http::TransferThreads::Get().CancelAll(); }

}  // namespace Quorlo::Network
