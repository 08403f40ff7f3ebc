#pragma once
// A game-server peer on the loopback interface. It accepts the client's
// connection, reads its request frames and keeps them for inspection, and sends
// the answers a caller scripts: single records, lists, empty answers, pushes of
// its own, frames split into pieces, a closed connection.
//
//   Zelk::Peer::LoopbackPeer peer(0);              // 0: an ephemeral port
//   socketManager.customPort = peer.Port();
//   peer.Reply(16, [](const RequestFrame&) { return AnswerFrame(21, 0, {...}); });
//   peer.WaitForRequests(1);
//   peer.Send(AnswerFrame(10003, 0, body));        // a push
//
// Answers are written from literal bytes (PeerWriter), never through the client.

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

#include "peer/PeerWriter.hpp"

namespace Zelk::Peer {

struct RequestFrame {
    int32_t length = 0;        // the length field with the element-list flag removed
    bool elementList = false;  // the 0x01000000 flag was set
    int32_t code = 0;
    std::vector<uint8_t> body;
    std::vector<uint8_t> raw;  // the whole frame as received
    int connection = 0;        // which accepted connection it came on, from 1
};

class LoopbackPeer {
public:
    using Responder = std::function<std::vector<uint8_t>(const RequestFrame&)>;

    // Listens on 127.0.0.1 at `port` (0 for an ephemeral port), or on another loopback address.
    explicit LoopbackPeer(uint16_t port = 0, const char* address = "127.0.0.1");
    ~LoopbackPeer();
    LoopbackPeer(const LoopbackPeer&) = delete;
    LoopbackPeer& operator=(const LoopbackPeer&) = delete;

    uint16_t Port() const { return port_; }

    // Answers every later request of `code` with the bytes the responder returns
    // (nothing is sent for an empty result).
    void Reply(int32_t code, Responder responder);
    // Answers the requests of every code that has no responder of its own.
    void ReplyToOthers(Responder responder);

    // Sends bytes to the connected client; false when none is connected.
    bool Send(const std::vector<uint8_t>& bytes);
    // Sends the bytes in pieces of the given sizes (the rest last), pausing between them.
    bool SendInPieces(const std::vector<uint8_t>& bytes, const std::vector<std::size_t>& pieces,
                      std::chrono::milliseconds pause = std::chrono::milliseconds(20));
    // Closes the client's connection.
    void CloseConnection();

    bool WaitForConnection(std::chrono::milliseconds timeout = std::chrono::seconds(5));
    // Waits until at least `count` requests have arrived in all.
    bool WaitForRequests(std::size_t count, std::chrono::milliseconds timeout = std::chrono::seconds(5));
    // Waits until the client's side of the connection is closed.
    bool WaitForClientClose(std::chrono::milliseconds timeout = std::chrono::seconds(5));
    std::vector<RequestFrame> Requests() const;
    int ConnectionCount() const;

private:
    void AcceptLoop();
    void ReadLoop(int fd, int connection);
    bool SendOn(int fd, const uint8_t* data, std::size_t n);

    uint16_t port_ = 0;
    int listenFd_ = -1;
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::mutex sendMutex_;
    int clientFd_ = -1;
    bool clientOpen_ = false;
    int connections_ = 0;
    bool stopping_ = false;
    std::vector<RequestFrame> requests_;
    std::map<int32_t, Responder> responders_;
    Responder others_;
    std::thread acceptThread_;
    std::vector<std::thread> readers_;
    std::vector<int> clientFds_;
};

}  // namespace Zelk::Peer
