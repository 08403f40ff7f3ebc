// Sends to a server that stops reading: the caller never waits on the socket, a stuck
// send never holds up a disconnect, and a send that cannot progress ends the connection
// as lost so the next send (the keep-alive's) fails at once.

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <future>
#include <thread>
#include <vector>

#include "NetTestSupport.hpp"
#include "engine/BuildSettings.hpp"
#include "engine/Log.hpp"

using namespace std::chrono_literals;
using Bytes = std::vector<uint8_t>;

namespace {

// A server on the loopback interface that accepts connections and never reads from them.
class SilentPeer {
public:
    SilentPeer() {
        listenFd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        // A small receive window, inherited by the accepted socket, fills at once.
        const int small = 4096;
        ::setsockopt(listenFd_, SOL_SOCKET, SO_RCVBUF, &small, sizeof small);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(listenFd_, reinterpret_cast<sockaddr*>(&address), sizeof address);
        ::listen(listenFd_, 4);
        socklen_t length = sizeof address;
        ::getsockname(listenFd_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
        accepter_ = std::thread([this] {
            const int fd = ::accept(listenFd_, nullptr, nullptr);
            if (fd >= 0) clientFd_ = fd;
        });
    }
    ~SilentPeer() {
        Close();
        ::shutdown(listenFd_, SHUT_RDWR);
        ::close(listenFd_);
        accepter_.join();
    }
    uint16_t Port() const { return port_; }
    // Drops the client's connection, which makes any blocked send of the client fail.
    void Close() {
        if (const int fd = clientFd_.exchange(-1); fd >= 0) {
            ::shutdown(fd, SHUT_RDWR);
            ::close(fd);
        }
    }

private:
    int listenFd_ = -1;
    uint16_t port_ = 0;
    std::atomic<int> clientFd_{-1};
    std::thread accepter_;
};

constexpr std::size_t kMiB = 1024 * 1024;

// Sends `frames` bodies of one MiB each; returns how many went in before a SocketError.
int SendMegabytes(SocketManager& socket, int frames) {
    const Bytes body(kMiB, 0x5A);
    for (int i = 0; i < frames; ++i) {
        try {
            socket.Request(int32_t{3}, std::span<const uint8_t>(body));
        } catch (const Zelk::Network::SocketError&) {
            return i;
        }
    }
    return frames;
}

bool SendFailsAtOnce(SocketManager& socket, std::string* codeName = nullptr) {
    try {
        socket.Request(QuorloRequestCode::REQUEST_CODE_TELLTIME);
        return false;
    } catch (const Zelk::Network::SocketError& e) {
        if (codeName != nullptr) *codeName = e.CodeName();
        return true;
    }
}

}  // namespace

TEST(SendQueue, RequestsToAPeerThatStopsReadingReturnAtOnceAndDisconnectIsNotHeldUp) {
    SilentPeer peer;
    SocketManager socket;
    socket.customPort = peer.Port();
    socket.maxSendQueueBytes = 64 * kMiB;  // stuck, not over the bound
    ASSERT_TRUE(nettest::ConnectAndWait(socket, 1, "127.0.0.1"));

    // Far more than the socket buffers hold: with sends on the calling thread this blocks.
    auto sending = std::async(std::launch::async, [&] { return SendMegabytes(socket, 16); });
    const bool returned = sending.wait_for(3s) == std::future_status::ready;
    if (!returned) peer.Close();  // unblocks a send stuck in the socket
    EXPECT_TRUE(returned) << "Request blocked on a peer that does not read";
    EXPECT_EQ(sending.get(), 16);

    // A disconnect from the main thread while the frames are stuck returns promptly.
    std::atomic<bool> watchdogFired{false};
    std::atomic<bool> disconnected{false};
    std::thread watchdog([&] {
        const auto until = std::chrono::steady_clock::now() + 3s;
        while (!disconnected && std::chrono::steady_clock::now() < until) std::this_thread::sleep_for(10ms);
        if (!disconnected) {
            watchdogFired = true;
            peer.Close();
        }
    });
    auto task = socket.Disconnect();
    disconnected = true;
    watchdog.join();
    EXPECT_FALSE(watchdogFired) << "Disconnect waited for a stuck send";
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_FALSE(socket.connected);
    EXPECT_TRUE(socket.forceDisconnect);
}

TEST(SendQueue, ASendWithoutProgressForTheTimeOutEndsTheConnectionAsLost) {
    SilentPeer peer;
    SocketManager socket;
    socket.customPort = peer.Port();
    socket.requestTimeoutMs = 300;
    socket.maxSendQueueBytes = 64 * kMiB;
    ASSERT_TRUE(nettest::ConnectAndWait(socket, 1, "127.0.0.1"));
    engine::LogCapture log;

    std::atomic<int> failedCompletions{0};
    const Bytes body(kMiB, 1);
    for (int i = 0; i < 12; ++i) {
        socket.Request(int32_t{3}, std::span<const uint8_t>(body), [&](const Zelk::Network::SendResult& r) {
            if (!r.ok) ++failedCompletions;
        });
    }
    // The keep-alive's next send fails at once, so the lost-connection watch reacts.
    std::string codeName;
    EXPECT_TRUE(nettest::PumpUntil([&] { return SendFailsAtOnce(socket, &codeName); }, &socket, 5s));
    EXPECT_EQ(codeName, "ENOTCONN");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "send made no progress for 300 ms"));
    EXPECT_TRUE(nettest::PumpUntil([&] { return failedCompletions > 0; }));
    EXPECT_GE(socket.SessionSocket(), 0);  // the socket stays until a Disconnect or Connect
}

TEST(SendQueue, AQueueOverItsBoundEndsTheConnectionAsLost) {
    SilentPeer peer;
    SocketManager socket;
    socket.customPort = peer.Port();
    socket.maxSendQueueBytes = 2 * kMiB;
    ASSERT_TRUE(nettest::ConnectAndWait(socket, 1, "127.0.0.1"));
    engine::LogCapture log;

    const int accepted = SendMegabytes(socket, 64);
    EXPECT_LT(accepted, 64);
    std::string codeName;
    EXPECT_TRUE(SendFailsAtOnce(socket, &codeName));
    EXPECT_EQ(codeName, "ENOTCONN");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "the send queue is over 2097152 bytes"));

    // A disconnect after the loss still completes.
    auto task = socket.Disconnect();
    EXPECT_TRUE(task.IsCompletedSuccessfully());
}

TEST(SendQueue, TheOverflowingSendItselfFailsWithItsOwnError) {
    SilentPeer peer;
    SocketManager socket;
    socket.customPort = peer.Port();
    socket.maxSendQueueBytes = kMiB;
    ASSERT_TRUE(nettest::ConnectAndWait(socket, 1, "127.0.0.1"));
    const Bytes body(kMiB, 2);
    std::string overflow;
    for (int i = 0; i < 64 && overflow.empty(); ++i) {
        try {
            socket.Request(int32_t{3}, std::span<const uint8_t>(body));
        } catch (const Zelk::Network::SocketError& e) {
            overflow = e.CodeName();
        }
    }
    EXPECT_EQ(overflow, "ENOBUFS");
}

TEST(SendQueue, TheRequestLogIsOnlyOnWhenTheBuildSettingsSaySo) {
    engine::BuildSettings::LoadJson({{SocketManager::kDebugLogSetting, true}});
    SocketManager on;
    engine::BuildSettings::LoadJson(nlohmann::json::object());
    SocketManager off;
    EXPECT_TRUE(on.IsDebug);
    EXPECT_FALSE(off.IsDebug);
    ASSERT_TRUE(engine::BuildSettings::LoadFile(std::string(ZELK_SOURCE_DIR) + "/config/development.json"));
    SocketManager development;
    engine::BuildSettings::LoadJson(nlohmann::json::object());
    EXPECT_TRUE(development.IsDebug);
}
