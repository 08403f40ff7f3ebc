// The HTTP request queue against a loopback web host.

#include <gtest/gtest.h>
#include <httplib.h>

#include <algorithm>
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
#include "network/http/PngEncoder.hpp"

using namespace Quorlo::Network;
using HttpTestSupport::AwaitTask;
using HttpTestSupport::PumpUntil;

namespace {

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
                std::lock_guard<std::mutex> guard(mutex_);
                seen_.push_back(
                    Seen{req.method, req.path, req.body, req.get_header_value("Content-Type"), req.get_header_value("X-Token")});
            }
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
            server_.Get(pattern, handler);
            server_.Post(pattern, handler);
            server_.Put(pattern, handler);
            server_.Patch(pattern, handler);
            server_.Delete(pattern, handler);
        }
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~WebHost() {
        server_.stop();
        thread_.join();
    }
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_); }
    std::vector<Seen> Requests() const {
        std::lock_guard<std::mutex> guard(mutex_);
        return seen_;
    }

private:
    httplib::Server server_;
    int port_ = 0;
    std::thread thread_;
    mutable std::mutex mutex_;
    std::vector<Seen> seen_;
};

class Described : public IRequest {
public:
    Described(Quorlo::Network::Method method, std::optional<std::string> host, std::optional<std::string> endPoint)
        : method_(method), host_(std::move(host)), endPoint_(std::move(endPoint)) {}
    std::optional<std::string> Host() const override { return host_; }
    Quorlo::Network::Method Method() const override { return method_; }
    std::optional<std::string> EndPoint() const override { return endPoint_; }
    WWWForm ToWWWForm() const override {
        WWWForm form;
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
void from_json(const nlohmann::json& json, Value& v) { v.value = json.at("value").get<int>(); }

class RequestQueue : public ::testing::Test {
protected:
    void SetUp() override {
        NetworkManager::ResetForTests();
        engine::BuildSettings::LoadJson({{"networkManagerHostUrl", host_.Url()}});
    }
    void TearDown() override {
        NetworkManager::ResetForTests();
        engine::BuildSettings::LoadJson(nlohmann::json::object());
    }
    NetworkManager& Queue() { return *NetworkManager::Instance(); }
    // Runs Update until the queue is empty and `done` holds.
    template <class Done>
    bool Run(Done done) {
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
    ASSERT_TRUE(PumpUntil([&] { return host_.Requests().size() == 1; }));
    EXPECT_EQ(host_.Requests().at(0).path, "/first");
    Queue().Update();
    EXPECT_EQ(Queue().QueuedCount(), 0u);
    EXPECT_FALSE(Queue().InProgress());
    ASSERT_TRUE(PumpUntil([&] { return host_.Requests().size() == 2; }));
    EXPECT_EQ(host_.Requests().at(1).path, "/second");
}

TEST_F(RequestQueue, AHeaderWithoutValueRefusesTheRequest) {
    auto request = std::make_shared<Described>(Method::GET, std::nullopt, "/x");
    request->Headers = {{"X-Token", "abc"}, {"X-Empty", ""}};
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
    const Case cases[] = {
        {Method::POST, false, "POST", "a=1&b=x%20y", "application/x-www-form-urlencoded"},
        {Method::PATCH, false, "PATCH", "a=1&b=x%20y", "application/x-www-form-urlencoded"},
        {Method::POST, true, "POST", R"({"n":5})", "application/json"},
        {Method::GET, true, "GET", "", "application/json"},
        {Method::DELETE, false, "DELETE", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expectedMethod);
        const size_t before = host_.Requests().size();
        auto request = std::make_shared<Described>(c.method, std::nullopt, "/body");
        request->fields = {{"a", "1"}, {"b", "x y"}};
        if (c.json) {
            request->Headers = {{"Content-Type", "application/json"}};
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
    auto request = std::make_shared<Described>(Method::POST, std::nullopt, "/empty");
    request->Headers = {{"Content-Type", "application/json"}};
    bool done = false;
    Queue().EnqueueTask(request, [&](WebRequest&) { done = true; });
    ASSERT_TRUE(Run([&] { return done; }));
    EXPECT_EQ(host_.Requests().at(0).body, "");
}

TEST_F(RequestQueue, TypedFormsReadStatus200AndReportEverythingElse) {
    std::vector<std::string> outcomes;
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
    EXPECT_EQ(outcomes, (std::vector<std::string>{"/created:", "/missing:NetworkException", "/ok=7"}));

    engine::LogCapture log;
    auto ok = Queue().SendAsync<Value>(std::make_shared<Described>(Method::GET, std::nullopt, "/ok"));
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
    ASSERT_TRUE(PumpUntil([&] {
        engine::Engine::Tick();
        return log.Contains("GET Done");
    }));
    EXPECT_EQ(host_.Requests().at(0).path, "/");
    engine::Engine::ResetForTests();
}

TEST(MultipartForm, SectionsUnderOneBoundaryWithTheClosingDelimiter) {
    MultipartRequest request;
    WebRequest untouched;
    request.PreSend(untouched);
    EXPECT_FALSE(untouched.hasBody);

    request.multiparts.push_back({"note", "hi", "", ""});
    request.AddImage("shot", 1, 1, {255, 0, 0, 255});
    EXPECT_EQ(request.multiparts[1].fileName, "shot.png");
    EXPECT_EQ(request.multiparts[1].contentType, "image/png");
    EXPECT_EQ(request.multiparts[1].data.substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8));
    EXPECT_EQ(request.Serialize("B"), "--B\r\nContent-Disposition: form-data; name=\"note\"\r\n\r\nhi\r\n"
                                      "--B\r\nContent-Disposition: form-data; name=\"shot\"; filename=\"shot.png\"\r\n"
                                      "Content-Type: image/png\r\n\r\n" +
                                          request.multiparts[1].data + "\r\n--B--");

    WebRequest web;
    request.PreSend(web);
    ASSERT_TRUE(web.hasBody);
    const std::string prefix = "multipart/form-data; boundary=";
    ASSERT_EQ(web.contentType.rfind(prefix, 0), 0u);
    const std::string boundary = web.contentType.substr(prefix.size());
    EXPECT_FALSE(boundary.empty());
    EXPECT_EQ(web.body, request.Serialize(boundary));
}

TEST(MultipartForm, ThePngOfATwoPixelImage) {
    // 2x1 RGBA, stored: signature, IHDR, IDAT, IEND with their checksums (computed with zlib).
    const std::string png = EncodePng(2, 1, {1, 2, 3, 4, 5, 6, 7, 8});
    const std::string expected(
        "\x89PNG\r\n\x1a\n"
        "\x00\x00\x00\x0dIHDR\x00\x00\x00\x02\x00\x00\x00\x01\x08\x06\x00\x00\x00\xf4\x22\x7f\x8a"
        "\x00\x00\x00\x14IDAT\x78\x01\x01\x09\x00\xf6\xff\x00\x01\x02\x03\x04\x05\x06\x07\x08\x00\x81\x00\x25"
        "\x25\x2b\x1e\x22"
        "\x00\x00\x00\x00IEND\xae\x42\x60\x82",
        8 + 25 + 32 + 12);
    EXPECT_EQ(png, expected);
}

TEST(RequestLogs, CredentialHeadersAreNeverShown) {
    EXPECT_EQ(NetworkHelper::LoggedHeaderValue("Authorization", "Bearer secret"), "(hidden)");
    EXPECT_EQ(NetworkHelper::LoggedHeaderValue("cookie", "a=b"), "(hidden)");
    EXPECT_EQ(NetworkHelper::LoggedHeaderValue("X-Token", "abc"), "abc");
}
