#pragma once
// A cpp-httplib server on an ephemeral loopback port for the HTTP tests: routes are added
// to Routes() before Start(); it serves on its own thread until it is destroyed.
//
//   LoopbackWebServer web;
//   web.Routes().Get("/path", [](const httplib::Request&, httplib::Response& res) { ... });
//   web.Start();
//   client.Get(web.Url() + "/path");

#include <httplib.h>

#include <chrono>
#include <string>
#include <thread>

namespace testsupport {

class LoopbackWebServer {
public:
    LoopbackWebServer() = default;
    LoopbackWebServer(const LoopbackWebServer&) = delete;
    LoopbackWebServer& operator=(const LoopbackWebServer&) = delete;
    ~LoopbackWebServer() {
        if (!thread_.joinable()) return;
        server_.stop();
        thread_.join();
    }

    httplib::Server& Routes() { return server_; }

    // Binds 127.0.0.1 on a free port and serves; returns once the server runs.
    void Start() {
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }

    int Port() const { return port_; }
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_); }

private:
    httplib::Server server_;
    int port_ = 0;
    std::thread thread_;
};

}  // namespace testsupport
