/*
 * Serves a fixed channel list over HTTP from a thread of its own. The constructor binds the port,
 * starts the thread and waits until the server runs; each GET builds the JSON afresh from the user
 * counts, and the destructor stops the server and joins the thread.
 */
#include "peer/server/ChannelListServer.hpp"

#include <httplib.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <stdexcept>

namespace Zelk::Peer {

ChannelListServer::ChannelListServer(std::vector<int32_t> userCounts, uint16_t port)
    : userCounts_(std::move(userCounts)), server_(std::make_unique<httplib::Server>()) {
    server_->Get("/html/zelk.php", [this](const httplib::Request&, httplib::Response& response) {
        response.set_content(Body(), "application/json");
    });
    // Binding happens here and not in the thread, so a port already in use reaches the caller as
    // an exception.
    const int bound = port == 0 ? server_->bind_to_any_port("127.0.0.1") : (server_->bind_to_port("127.0.0.1", port) ? port : -1);
    if (bound <= 0) throw std::runtime_error("cannot listen for the channel list on port " + std::to_string(port));
    port_ = static_cast<uint16_t>(bound);
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    // Stopping a server that has not begun to listen would leave it listening for ever.
    while (!server_->is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

ChannelListServer::~ChannelListServer() {
    // stop() makes listen_after_bind return; without it the join would wait for ever.
    server_->stop();
    if (thread_.joinable()) thread_.join();
}

std::string ChannelListServer::Url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/html/zelk.php"; }

std::string ChannelListServer::HostOf(std::size_t index) { return "127.0.0." + std::to_string(index + 1); }

std::string ChannelListServer::Body() const {
    nlohmann::json list = nlohmann::json::array();
    for (std::size_t i = 0; i < userCounts_.size(); ++i) {
        list.push_back({{"channel_id", static_cast<int>(i + 1)}, {"host", HostOf(i)}, {"user_count", userCounts_[i]}});
    }
    return list.dump();
}

}  // namespace Zelk::Peer
