#pragma once
// The channel list over HTTP on loopback: GET /html/zelk.php answers a JSON array of channels
// (channel_id, host, user_count). Channel i is reached at 127.0.0.i.
#include <cstdint>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace httplib {
class Server;
}

namespace Zelk::Peer {

class ChannelListServer {
public:
    // `userCounts`: one channel per count, in list order. Listens on `port` (0: any free port).
    ChannelListServer(std::vector<int32_t> userCounts, uint16_t port);
    ~ChannelListServer();
    ChannelListServer(const ChannelListServer&) = delete;
    ChannelListServer& operator=(const ChannelListServer&) = delete;

    uint16_t Port() const { return port_; }
    std::string Url() const;
    // The loopback address of channel `index` (from 0).
    static std::string HostOf(std::size_t index);
    // The list as served.
    std::string Body() const;

private:
    std::vector<int32_t> userCounts_;
    std::unique_ptr<httplib::Server> server_;
    uint16_t port_ = 0;
    std::thread thread_;
};

}  // namespace Zelk::Peer
