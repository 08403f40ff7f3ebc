// The HTTP request queue against a loopback web host.

#include <gtest/gtest.h>
#include <httplib.h>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cctype>
#include <stdexcept>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/BuildSettings.hpp"
#include "engine/Engine.hpp"
#include "engine/GameObject.hpp"
#include "engine/Log.hpp"
#include "network/http/AwaitTask.hpp"
#include "network/http/MultipartRequest.hpp"
#include "network/http/NetworkHelper.hpp"
#include "network/http/NetworkManager.hpp"
#include "network/http/NetworkSample.hpp"
#include "network/http/HttpClient.hpp"
#include "support/LoopbackWebServer.hpp"

using namespace Quorlo::Network;
using HttpTestSupport::AwaitTask;
using HttpTestSupport::PumpUntil;

namespace {

// Plain copies of the parts the tests compare. A header the client did not send is recorded as
// empty text, which is how a test can see that no Content-Type went out.
struct Seen {
    std::string method;
    std::string path;
    std::string body;
    std::string contentType;
    std::string header;
};

// A loopback web host that records every request and answers from the path.
class WebHost {
public:
    WebHost() {
        auto handler = [this](const httplib::Request& req, httplib::Response& res) {
            {
                // Handlers run on server threads while the test thread reads the list. The inner
                // block releases the lock before the answer is built.
                std::lock_guard<std::mutex> guard(mutex_);
                seen_.push_back(
                    Seen{req.method, req.path, req.body, req.get_header_value("Content-Type"), req.get_header_value("X-Token")});
            }
            // The path picks the outcome: /missing gives 404 without a body, /created gives 201
            // with valid JSON, and other paths give 200 with the value 7. With /created only the
            // status can be the reason for a refusal.
            if (req.path == "/missing") {
                res.status = 404;
            } else if (req.path == "/created") {
                res.status = 201;
                res.set_content(R"({"value": 1})", "application/json");
            } else {
                res.set_content(R"({"value": 7})", "application/json");
            }
        };
        for (const char* pattern : {"/.*", "/"}) {
            web_.Routes().Get(pattern, handler);
            web_.Routes().Post(pattern, handler);
            web_.Routes().Put(pattern, handler);
            web_.Routes().Patch(pattern, handler);
            web_.Routes().Delete(pattern, handler);
        }
        // All routes are in place before the server starts, so no early request can miss its
        // handler.
        web_.Start();
    }
    std::string Url() const { return web_.Url(); }
    // Returns a copy made under the lock, so a caller can index it while the server goes on
    // recording.
    std::vector<Seen> Requests() const {
        std::lock_guard<std::mutex> guard(mutex_);
        return seen_;
    }

private:
    testsupport::LoopbackWebServer web_;
    mutable std::mutex mutex_;
    std::vector<Seen> seen_;
};

// A loopback listener that takes one HTTP request and keeps its bytes as they came over the
// wire (the web host above hands its handlers a multipart body already parsed).
class RawHost {
public:
    RawHost() {
        listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof(address);
        // The order matters: getsockname can report the chosen port only after bind. Any failing
        // step ends in the exception, before a thread exists that would need joining.
        if (::bind(listener_, reinterpret_cast<sockaddr*>(&address), size) != 0 || ::listen(listener_, 1) != 0 ||
            ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
            throw std::runtime_error("no loopback listener");
        }
        port_ = ntohs(address.sin_port);
        // The socket is already listening, so a client that connects before the thread reaches
        // accept waits in the backlog instead of being refused.
        thread_ = std::thread([this] { Serve(); });
    }
    ~RawHost() {
        // Head() may have joined the thread already, hence the check. Serve blocks in accept until
        // a client connects, so a test that creates this host must also send it a request.
        if (thread_.joinable()) thread_.join();
        ::close(listener_);
    }
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_); }
    // The request head (through the blank line) and the body, once the request is answered.
    const std::string& Head() {
        // Joining guarantees that Serve has finished writing both strings, so they need no lock.
        if (thread_.joinable()) thread_.join();
        return head_;
    }
    // Does not wait for the thread itself: call Head() first.
    const std::string& Body() const { return body_; }

private:
    void Serve() {
        const int peer = ::accept(listener_, nullptr, nullptr);
        if (peer < 0) return;
        std::string data;
        char buffer[4096];
        size_t headEnd = std::string::npos;
        size_t length = 0;
        while (true) {
            const ssize_t got = ::recv(peer, buffer, sizeof(buffer), 0);
            if (got <= 0) break;
            data.append(buffer, static_cast<size_t>(got));
            // The search covers everything received so far, so a blank line split between two
            // reads is still found. Once it is found, the first test skips this block on later
            // reads.
            if (headEnd == std::string::npos && (headEnd = data.find("\r\n\r\n")) != std::string::npos) {
                // Moves past the four bytes of the blank line, so the head keeps them and the body
                // starts right behind.
                headEnd += 4;
                std::string lower = data.substr(0, headEnd);
                // Header names are case-insensitive, so the search runs on a lower-case copy while
                // head_ later keeps the original spelling.
                std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
                const size_t at = lower.find("content-length:");
                // 15 is the length of "content-length:". stoul skips the space and stops at the
                // line end, so "content-length: 42" gives 42. Without the header the length stays
                // 0 and reading ends with the head.
                if (at != std::string::npos) length = std::stoul(lower.substr(at + 15));
            }
            // With a head of 120 bytes and a length of 42, reading stops at 162 bytes. Waiting for
            // the peer to close instead could block, because the client keeps the connection open
            // for the answer.
            if (headEnd != std::string::npos && data.size() >= headEnd + length) break;
        }
        // If the connection ended before the blank line, both strings stay empty.
        if (headEnd != std::string::npos) {
            head_ = data.substr(0, headEnd);
            body_ = data.substr(headEnd);
        }
        // The announced length of 2 matches the two bytes of "{}", so the client knows the answer
        // is complete.
        const std::string answer = "HTTP/1.1 200 OK\r\nContent-Length: 2\r\nConnection: close\r\n\r\n{}";
        ::send(peer, answer.data(), answer.size(), MSG_NOSIGNAL);
        ::close(peer);
    }

    int listener_ = -1;
    int port_ = 0;
    std::thread thread_;
    std::string head_;
    std::string body_;
};

// A request whose method, host and end point are fixed by the test, while fields, Headers and Body
// are filled in afterwards. A missing host makes the queue use the address from the build
// settings.
class Described : public IRequest {
public:
    Described(Quorlo::Network::Method method, std::optional<std::string> host, std::optional<std::string> endPoint)
        : method_(method), host_(std::move(host)), endPoint_(std::move(endPoint)) {}
    std::optional<std::string> Host() const override { return host_; }
    Quorlo::Network::Method Method() const override { return method_; }
    std::optional<std::string> EndPoint() const override { return endPoint_; }
    WWWForm ToWWWForm() const override {
        WWWForm form;
        // Fields are added in vector order, which fixes the order in the encoded body: a then b
        // gives "a=1&b=x%20y".
        for (const auto& [name, value] : fields) form.AddField(name, value);
        return form;
    }
    std::vector<std::pair<std::string, std::string>> fields;

private:
    Quorlo::Network::Method method_;
    std::optional<std::string> host_;
    std::optional<std::string> endPoint_;
};

struct Value {
    int value = 0;
};
// Found by the JSON library through the namespace of Value. A missing key or a value of the wrong
// type throws instead of leaving 0.
void from_json(const nlohmann::json& json, Value& v) { v.value = json.at("value").get<int>(); }

// The test framework builds a new fixture for each test, so each one starts with its own host and
// an empty record of requests.
class RequestQueue : public ::testing::Test {
protected:
    void SetUp() override {
        NetworkManager::ResetForTests();
        // host_ is a member and already running here, so its address is known. Requests without a
        // host of their own are sent to it.
        engine::BuildSettings::LoadJson({{"networkManagerHostUrl", host_.Url()}});
    }
    void TearDown() override {
        // The queue and the settings outlive a single test, so both are put back for whatever runs
        // next.
        NetworkManager::ResetForTests();
        engine::BuildSettings::LoadJson(nlohmann::json::object());
    }
    NetworkManager& Queue() { return *NetworkManager::Instance(); }
    // Runs Update until the queue is empty and `done` holds.
    template <class Done>
    bool Run(Done done) {
        // Each poll calls Update before asking done. Callbacks delivered by the drain inside
        // PumpUntil are therefore noticed on the following poll.
        return PumpUntil([&] {
            Queue().Update();
            return done();
        });
    }

    WebHost host_;
};

}  // namespace

TEST_F(RequestQueue, AddressesAreTheHostFollowedByTheEndPointOnce) {
    int done = 0;
    auto own = std::make_shared<Described>(Method::GET, host_.Url(), "/b");
    // Without a host the address is built from the settings, which name the same server, so both
    // requests must arrive with the identical path /b. This also makes the arrival order
    // irrelevant to the checks below.
    auto fallback = std::make_shared<Described>(Method::GET, std::nullopt, "/b");
    Queue().EnqueueTask(own, [&](WebRequest& r) {
        EXPECT_EQ(r.url, host_.Url() + "/b");
        ++done;
    });
    Queue().EnqueueTask(fallback, [&](WebRequest&) { ++done; });
    ASSERT_TRUE(Run([&] { return done == 2; }));
    const auto seen = host_.Requests();
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].path, "/b");
    EXPECT_EQ(seen[1].path, "/b");
}

TEST_F(RequestQueue, OneRequestLeavesPerUpdateInOrder) {
    Queue().EnqueueTask(std::make_shared<Described>(Method::GET, std::nullopt, "/first"), [](WebRequest&) {});
    Queue().EnqueueTask(std::make_shared<Described>(Method::GET, std::nullopt, "/second"), [](WebRequest&) {});
    EXPECT_TRUE(Queue().InProgress());
    EXPECT_EQ(Queue().QueuedCount(), 2u);
    Queue().Update();
    EXPECT_EQ(Queue().QueuedCount(), 1u);
    EXPECT_TRUE(Queue().InProgress());
    // Uses PumpUntil and not Run, because Run would call Update and send the second request too
    // early. Waiting for the first to arrive also fixes the order in which the host records them.
    ASSERT_TRUE(PumpUntil([&] { return host_.Requests().size() == 1; }));
    EXPECT_EQ(host_.Requests().at(0).path, "/first");
    Queue().Update();
    EXPECT_EQ(Queue().QueuedCount(), 0u);
    // InProgress follows the queue and not the transfers: it is false as soon as the last request
    // has left, even before the host is known to have received it.
    EXPECT_FALSE(Queue().InProgress());
    ASSERT_TRUE(PumpUntil([&] { return host_.Requests().size() == 2; }));
    EXPECT_EQ(host_.Requests().at(1).path, "/second");
}

TEST_F(RequestQueue, AHeaderWithoutValueRefusesTheRequest) {
    auto request = std::make_shared<Described>(Method::GET, std::nullopt, "/x");
    request->Headers = {{"X-Token", "abc"}, {"X-Empty", ""}};
    // The refusal comes from EnqueueTask itself and not from a later Update, and the valid X-Token
    // header does not save the request. Nothing may be left in the queue.
    EXPECT_THROW(Queue().EnqueueTask(request, [](WebRequest&) {}), std::invalid_argument);
    EXPECT_EQ(Queue().QueuedCount(), 0u);
}

TEST_F(RequestQueue, BodiesByMethodAndContentType) {
    struct Case {
        Method method;
        bool json;
        const char* expectedMethod;
        const char* expectedBody;
        const char* expectedType;
    };
    // The JSON content type selects Body over the form fields. GET keeps the content type but
    // sends no body, and DELETE sends neither, although fields are set for every case.
    const Case cases[] = {
        {Method::POST, false, "POST", "a=1&b=x%20y", "application/x-www-form-urlencoded"},
        {Method::PATCH, false, "PATCH", "a=1&b=x%20y", "application/x-www-form-urlencoded"},
        {Method::POST, true, "POST", R"({"n":5})", "application/json"},
        {Method::GET, true, "GET", "", "application/json"},
        {Method::DELETE, false, "DELETE", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expectedMethod);
        // Each case waits for its own completion, so the count taken here is the index of the
        // request this case adds.
        const size_t before = host_.Requests().size();
        auto request = std::make_shared<Described>(c.method, std::nullopt, "/body");
        request->fields = {{"a", "1"}, {"b", "x y"}};
        if (c.json) {
            request->Headers = {{"Content-Type", "application/json"}};
            // The nested braces make a JSON object with one key, sent as {"n":5}.
            request->Body = {{"n", 5}};
        }
        bool done = false;
        Queue().EnqueueTask(request, [&](WebRequest&) { done = true; });
        ASSERT_TRUE(Run([&] { return done; }));
        const Seen seen = host_.Requests().at(before);
        EXPECT_EQ(seen.method, c.expectedMethod);
        EXPECT_EQ(seen.body, c.expectedBody);
        EXPECT_EQ(seen.contentType, c.expectedType);
    }
}

TEST_F(RequestQueue, AJsonRequestWithAnEmptyBodySendsTheEmptyText) {
    // Body is never assigned here, and the request must go out with zero bytes rather than with a
    // JSON literal such as null.
    auto request = std::make_shared<Described>(Method::POST, std::nullopt, "/empty");
    request->Headers = {{"Content-Type", "application/json"}};
    bool done = false;
    Queue().EnqueueTask(request, [&](WebRequest&) { done = true; });
    ASSERT_TRUE(Run([&] { return done; }));
    EXPECT_EQ(host_.Requests().at(0).body, "");
}

TEST_F(RequestQueue, TypedFormsReadStatus200AndReportEverythingElse) {
    std::vector<std::string> outcomes;
    // The callbacks run after record has returned, so path is captured by value; the pointers stay
    // valid because they refer to string literals.
    auto record = [&](const char* path) {
        Queue().EnqueueTask<Value>(
            std::make_shared<Described>(Method::GET, std::nullopt, path),
            [&, path](Value v) { outcomes.push_back(std::string(path) + "=" + std::to_string(v.value)); },
            [&, path](const std::runtime_error& e) { outcomes.push_back(std::string(path) + ":" + e.what()); });
    };
    record("/ok");
    record("/created");
    record("/missing");
    ASSERT_TRUE(Run([&] { return outcomes.size() == 3; }));
    // The three run side by side, so they may finish in any order.
    std::sort(outcomes.begin(), outcomes.end());
    // Only 200 reaches the typed callback. The 201 answer carries valid JSON and is still reported
    // as an error, with an empty message, while 404 gives "NetworkException".
    EXPECT_EQ(outcomes, (std::vector<std::string>{"/created:", "/missing:NetworkException", "/ok=7"}));

    engine::LogCapture log;
    auto ok = Queue().SendAsync<Value>(std::make_shared<Described>(Method::GET, std::nullopt, "/ok"));
    // In the task form there is no error callback, so the 404 has to show up as a faulted task.
    auto missing = Queue().SendAsync<Value>(std::make_shared<Described>(Method::GET, std::nullopt, "/missing"));
    ASSERT_TRUE(Run([&] { return ok.IsCompleted() && missing.IsCompleted(); }));
    EXPECT_EQ(ok.Result().value, 7);
    EXPECT_TRUE(log.Contains("status: 200"));
    EXPECT_TRUE(missing.IsFaulted());
}

TEST_F(RequestQueue, TheSampleQueuesOneRequestAndPumpsTheQueue) {
    engine::Engine::ResetForTests();
    engine::LogCapture log;
    engine::GameObject::Create("Sample").AddComponent<Quorlo::Network::Sample::NetworkSample>();
    // The test never calls Update on the queue itself. It only ticks the engine, so the sample
    // component has to both queue the request and keep the queue moving until "GET Done" is
    // logged.
    ASSERT_TRUE(PumpUntil([&] {
        engine::Engine::Tick();
        return log.Contains("GET Done");
    }));
    EXPECT_EQ(host_.Requests().at(0).path, "/");
    engine::Engine::ResetForTests();
}

TEST(MultipartForm, PreSendHandsTheSectionsToTheClientAsAFormBody) {
    MultipartRequest request;
    WebRequest untouched;
    // With no sections PreSend must leave the request alone, so that an empty form does not turn
    // it into one with a body.
    request.PreSend(untouched);
    EXPECT_FALSE(untouched.hasBody);
    EXPECT_TRUE(untouched.form.empty());

    request.multiparts.push_back({"note", "hi", "", ""});
    // One pixel of four bytes, red, green, blue and alpha: opaque red. The section name "shot"
    // also supplies the file name, with .png added.
    request.AddImage("shot", 1, 1, {255, 0, 0, 255});
    EXPECT_EQ(request.multiparts[1].fileName, "shot.png");
    EXPECT_EQ(request.multiparts[1].contentType, "image/png");
    // The first eight bytes are the PNG signature. The length is given explicitly so that exactly
    // eight bytes are compared.
    EXPECT_EQ(request.multiparts[1].data.substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8));

    WebRequest web;
    request.PreSend(web);
    ASSERT_TRUE(web.hasBody);
    EXPECT_EQ(web.contentType, "multipart/form-data");
    ASSERT_EQ(web.form.size(), 2u);
    EXPECT_EQ(web.form[0].name, "note");
    EXPECT_EQ(web.form[1].data, request.multiparts[1].data);

    // A raw body set afterwards (a JSON body) replaces the form.
    web.SetRawBody("{}", "application/json");
    EXPECT_TRUE(web.form.empty());
}

TEST(MultipartForm, APostSendsEverySectionUnderOneBoundaryWithTheClosingDelimiter) {
    struct Posted : MultipartRequest {
        Quorlo::Network::Method Method() const override { return Method::POST; }
    } request;
    // The explicit length 3 keeps the zero byte in the middle; built from the bare literal the
    // string would end after "h". Sections must be sent by their size and not as C strings.
    request.multiparts.push_back({"note", std::string("h\0i", 3), "", ""});
    request.multiparts.push_back({"log", "line", "log.txt", "text/plain"});
    // 3 by 2 pixels of 4 bytes make 24 bytes. The alpha values include 128 and 0, so an encoder
    // that multiplied colours by alpha, or dropped the colour of the transparent blue pixel, would
    // be noticed at the end.
    const std::vector<uint8_t> pixels = {255, 0, 0, 255, 0, 255, 0, 128, 0, 0, 255, 0, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 110, 120};
    request.AddImage("shot", 3, 2, pixels);

    RawHost host;
    WebRequest web = NetworkHelper::GetWebRequest(request, host.Url() + "/upload");
    // Perform fills in web before it returns, so the outcome is checked at once without a queue or
    // a drain; the host answers from its own thread.
    HttpClient::Perform(web);
    ASSERT_FALSE(web.Failed()) << web.error;
    const std::string& head = host.Head();
    const std::string& body = host.Body();
    ASSERT_EQ(head.rfind("POST /upload HTTP/1.1\r\n", 0), 0u) << head;
    const std::string prefix = "\r\nContent-Type: multipart/form-data; boundary=";
    const size_t typeAt = head.find(prefix);
    ASSERT_NE(typeAt, std::string::npos) << head;
    const size_t boundaryAt = typeAt + prefix.size();
    // The boundary is chosen while sending, so the test reads it from the header, up to the line
    // end, and builds the expected body around it.
    const std::string boundary = head.substr(boundaryAt, head.find("\r\n", boundaryAt) - boundaryAt);
    // One content type only: the one the library wrote with its boundary.
    EXPECT_EQ(head.find("Content-Type:", boundaryAt), std::string::npos) << head;
    ASSERT_FALSE(boundary.empty());
    const std::string& png = request.multiparts[2].data;
    // A section with an empty file name and content type gets neither attribute nor header line,
    // as with "note". The other two carry both.
    const std::string expected = "--" + boundary + "\r\nContent-Disposition: form-data; name=\"note\"\r\n\r\n" + std::string("h\0i", 3) +
                                 "\r\n--" + boundary + "\r\nContent-Disposition: form-data; name=\"log\"; filename=\"log.txt\"\r\n"
                                 "Content-Type: text/plain\r\n\r\nline"
                                 "\r\n--" + boundary + "\r\nContent-Disposition: form-data; name=\"shot\"; filename=\"shot.png\"\r\n"
                                 "Content-Type: image/png\r\n\r\n" + png + "\r\n--" + boundary + "--";
    // The library ends the body with a line break after the closing delimiter.
    EXPECT_EQ(body.substr(0, expected.size()), expected);
    EXPECT_LE(body.size(), expected.size() + 2);

    // The image section as received decodes back to the same pixels.
    const std::string imageHead = "Content-Type: image/png\r\n\r\n";
    // Only one section is a PNG, so this header finds it. Its data runs up to the line break in
    // front of the closing delimiter.
    const size_t from = body.find(imageHead) + imageHead.size();
    const std::string received = body.substr(from, body.find("\r\n--" + boundary + "--") - from);
    EXPECT_EQ(received, png);
    // The memory stream reads straight from received without copying, so that string must live
    // until decoding is done. The last argument 1 makes the loader close the stream.
    SDL_Surface* decoded = IMG_Load_RW(SDL_RWFromConstMem(received.data(), static_cast<int>(received.size())), 1);
    ASSERT_NE(decoded, nullptr) << IMG_GetError();
    // The decoder may pick another pixel layout. RGBA32 means the byte order red, green, blue,
    // alpha on every platform, which is the order of the input.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(decoded);
    ASSERT_NE(rgba, nullptr);
    ASSERT_EQ(rgba->w, 3);
    ASSERT_EQ(rgba->h, 2);
    std::vector<uint8_t> back;
    for (int y = 0; y < rgba->h; ++y) {
        // Rows start pitch bytes apart, which can be more than the 12 bytes that three pixels
        // need. Copying row by row leaves any padding out.
        const auto* row = static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch;
        back.insert(back.end(), row, row + rgba->w * 4);
    }
    SDL_FreeSurface(rgba);
    EXPECT_EQ(back, pixels);
}

TEST(RequestLogs, CredentialHeadersAreNeverShown) {
    EXPECT_EQ(NetworkHelper::LoggedHeaderValue("Authorization", "Bearer secret"), "(hidden)");
    // The lower-case name shows that the comparison ignores case. Other headers, as in the next
    // check, keep their value in the log.
    EXPECT_EQ(NetworkHelper::LoggedHeaderValue("cookie", "a=b"), "(hidden)");
    EXPECT_EQ(NetworkHelper::LoggedHeaderValue("X-Token", "abc"), "abc");
}
