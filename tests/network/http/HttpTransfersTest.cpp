// Transfers that are still running when the client ends, and the method names the
// request code reads from the method enumeration.

#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "engine/MainThread.hpp"
#include "engine/http/WebRequest.hpp"
#include "foundation/StringValueAttribute.hpp"
#include "network/http/HttpClient.hpp"
#include "network/http/Method.hpp"

using namespace std::chrono_literals;
using Quorlo::Network::HttpClient;
using Quorlo::Network::Method;

namespace {

// A loopback web host whose one page answers only after `delay`.
class SlowHost {
public:
    explicit SlowHost(std::chrono::milliseconds delay) {
        // The delay is copied into the handler, which sleeps on a server thread and so leaves the
        // test thread free to cancel meanwhile.
        server_.Get("/slow", [delay](const httplib::Request&, httplib::Response& res) {
            std::this_thread::sleep_for(delay);
            res.set_content("late", "text/plain");
        });
        // Binding comes before the thread starts, so port_ is final by the time Url() can be
        // called; the wait below then holds the constructor until the server is running.
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::sleep_for(1ms);
    }
    ~SlowHost() {
        // listen_after_bind returns only once the server is stopped, so stop has to come before
        // join. A handler that is still sleeping can hold the join for the rest of its delay.
        server_.stop();
        thread_.join();
    }
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/slow"; }

private:
    httplib::Server server_;
    int port_ = 0;
    std::thread thread_;
};

}  // namespace

TEST(HttpTransfers, CancelAllEndsRunningTransfersWithoutHandingAnythingToTheMainThread) {
    SlowHost host(3s);
    std::atomic<int> completions{0};
    Quorlo::Network::WebRequest request;
    request.url = host.Url();
    // The same request goes out twice, once with a callback and once as a task, so that cancelling
    // is checked for both forms.
    HttpClient::Start(request, [&](Quorlo::Network::WebRequest&) { ++completions; });
    auto awaited = HttpClient::SendAsync(request);
    std::this_thread::sleep_for(200ms);

    // The answers are due 3000 ms after the start and about 200 ms have passed. A cancel that
    // waited for them would need some 2800 ms, which is over the 2500 ms bound.
    const auto before = std::chrono::steady_clock::now();
    HttpClient::CancelAll();
    EXPECT_LT(std::chrono::steady_clock::now() - before, 2500ms) << "CancelAll waited for the answers";
    // Drained before the check, so a completion that had been posted would run now and be counted.
    engine::MainThread::Drain();
    EXPECT_EQ(completions, 0);
    EXPECT_FALSE(awaited.IsCompletedSuccessfully());  // abandoned: never given a result
}

TEST(HttpTransfers, TransfersStartAsUsualAfterACancel) {
    // Cancelling must not leave a lasting state behind: the transfer started after it has to
    // complete normally.
    HttpClient::CancelAll();
    SlowHost host(0ms);
    Quorlo::Network::WebRequest request;
    request.url = host.Url();
    std::atomic<bool> done{false};
    // The flag turns true only for the expected text, so a failed transfer or another body keeps
    // the loop going to its limit and fails the test.
    HttpClient::Start(request, [&](Quorlo::Network::WebRequest& finished) { done = finished.text == "late"; });
    const auto until = std::chrono::steady_clock::now() + 10s;
    while (!done && std::chrono::steady_clock::now() < until) {
        engine::MainThread::Drain();
        std::this_thread::sleep_for(1ms);
    }
    EXPECT_TRUE(done);
}

TEST(HttpTransfers, TheEnginesPlainGetIsCancelledAndJoinedLikeTheRest) {
    SlowHost host(3s);
    std::atomic<int> completions{0};
    engine::http::WebRequest::GetAsync(host.Url(), [&](engine::http::WebResponse) { ++completions; });
    std::this_thread::sleep_for(200ms);
    engine::http::WebRequest::CancelAll();  // returns only once the worker thread has ended
    engine::MainThread::Drain();
    EXPECT_EQ(completions, 0);

    // A second host that answers at once shows that GetAsync still works after the cancel; the
    // first one would need its full 3 s.
    SlowHost quick(0ms);
    std::atomic<bool> done{false};
    engine::http::WebRequest::GetAsync(quick.Url(), [&](engine::http::WebResponse r) {
        done = r.responseCode == 200 && std::string(r.body.begin(), r.body.end()) == "late";
    });
    const auto until = std::chrono::steady_clock::now() + 10s;
    while (!done && std::chrono::steady_clock::now() < until) {
        engine::MainThread::Drain();
        std::this_thread::sleep_for(1ms);
    }
    EXPECT_TRUE(done);
}

TEST(HttpTransfers, MethodNamesComeFromTheEnumeration) {
    using Quorlo::Common::GetStringValue;
    // Every name is compared in full, so two swapped names would be noticed as well as a missing
    // one.
    EXPECT_EQ(GetStringValue(Method::GET), "GET");
    EXPECT_EQ(GetStringValue(Method::POST), "POST");
    EXPECT_EQ(GetStringValue(Method::PUT), "PUT");
    EXPECT_EQ(GetStringValue(Method::PATCH), "PATCH");
    EXPECT_EQ(GetStringValue(Method::DELETE), "DELETE");
}
