/*
 * Runs a TCP server on a loopback address. An accept thread starts one reader thread per
 * connection, which records request frames and sends back what the matching responder returns;
 * sends made by the owner go to the newest connection. mutex_ guards the connection state,
 * requests and responders, and changed_ wakes the Wait methods when these change. sendMutex_
 * covers writing alone. Client sockets on record are shut down to wake their readers but closed
 * only in the destructor, after the joins, so a descriptor number cannot be reused while a thread
 * still holds it.
 */
#include "peer/LoopbackPeer.hpp"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>
#include <string>

namespace Zelk::Peer {

namespace {

// Shares the field with the length: 0x0100000A means an element list of length 10.
constexpr int32_t kElementListFlag = 0x01000000;

int32_t BigInt32(const uint8_t* p) {
    return static_cast<int32_t>((uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | uint32_t{p[3]});
}

bool ReadExactly(int fd, uint8_t* out, std::size_t n) {
    std::size_t got = 0;
    while (got < n) {
        const ssize_t r = ::recv(fd, out + got, n - got, 0);
        if (r < 0 && errno == EINTR) continue;
        if (r <= 0) return false;
        got += static_cast<std::size_t>(r);
    }
    return true;
}

}  // namespace

LoopbackPeer::LoopbackPeer(uint16_t port, const char* address) {
    listenFd_ = ::socket(AF_INET, SOCK_STREAM, 0);
    if (listenFd_ < 0) throw std::runtime_error("peer: socket failed");
    int yes = 1;
    ::setsockopt(listenFd_, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(port);
    if (::inet_pton(AF_INET, address, &addr.sin_addr) != 1 || (ntohl(addr.sin_addr.s_addr) >> 24) != 127) {
        ::close(listenFd_);
        throw std::runtime_error(std::string("peer: not a loopback address: ") + address);
    }
    if (::bind(listenFd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || ::listen(listenFd_, 8) != 0) {
        ::close(listenFd_);
        throw std::runtime_error("peer: cannot listen on port " + std::to_string(port));
    }
    // With port 0 the system picks the port at bind, so the real number has to be read back for
    // Port().
    socklen_t len = sizeof addr;
    ::getsockname(listenFd_, reinterpret_cast<sockaddr*>(&addr), &len);
    port_ = ntohs(addr.sin_port);
    acceptThread_ = std::thread([this] { AcceptLoop(); });
}

LoopbackPeer::~LoopbackPeer() {
    {
        // This lock must be released before the joins, because both loops take mutex_ before they
        // end.
        std::lock_guard lock(mutex_);
        stopping_ = true;
        for (int fd : clientFds_) ::shutdown(fd, SHUT_RDWR);
    }
    ::shutdown(listenFd_, SHUT_RDWR);
    // Joined before the readers, since the accept thread is the one that adds to readers_.
    if (acceptThread_.joinable()) acceptThread_.join();
    for (auto& t : readers_) {
        if (t.joinable()) t.join();
    }
    for (int fd : clientFds_) ::close(fd);
    ::close(listenFd_);
}

void LoopbackPeer::AcceptLoop() {
    while (true) {
        const int fd = ::accept(listenFd_, nullptr, nullptr);
        std::lock_guard lock(mutex_);
        // Checked under the lock the destructor sets it under: a new socket is either already in
        // clientFds_ and gets shut down there, or is closed here.
        if (stopping_) {
            if (fd >= 0) ::close(fd);
            return;
        }
        if (fd < 0) {
            if (errno == EINTR || errno == ECONNABORTED) continue;
            return;
        }
        clientFds_.push_back(fd);
        clientFd_ = fd;
        clientOpen_ = true;
        ++connections_;
        readers_.emplace_back([this, fd, connection = connections_] { ReadLoop(fd, connection); });
        changed_.notify_all();
    }
}

void LoopbackPeer::ReadLoop(int fd, int connection) {
    while (true) {
        uint8_t header[8];
        if (!ReadExactly(fd, header, 8)) break;
        RequestFrame frame;
        frame.connection = connection;
        const int32_t rawLength = BigInt32(header);
        frame.elementList = (rawLength & kElementListFlag) != 0;
        frame.length = rawLength & ~kElementListFlag;
        frame.code = BigInt32(header + 4);
        // The length counts the 4-byte code but not itself: 10 means 6 body bytes and 14 raw
        // bytes, and 4 means an empty body.
        if (frame.length < 4) break;
        frame.body.resize(static_cast<std::size_t>(frame.length - 4));
        if (!frame.body.empty() && !ReadExactly(fd, frame.body.data(), frame.body.size())) break;
        frame.raw.assign(header, header + 8);
        frame.raw.insert(frame.raw.end(), frame.body.begin(), frame.body.end());

        Responder responder;
        {
            std::lock_guard lock(mutex_);
            requests_.push_back(frame);
            auto it = responders_.find(frame.code);
            if (it != responders_.end()) {
                // Copied so that it can run without the lock; a responder may then call Send or
                // Requests without deadlock.
                responder = it->second;
            } else {
                responder = others_;
            }
            changed_.notify_all();
        }
        if (responder) {
            const std::vector<uint8_t> answer = responder(frame);
            if (!answer.empty()) SendOn(fd, answer.data(), answer.size());
        }
    }
    std::lock_guard lock(mutex_);
    // An older connection that ends late must not mark the newer one as closed.
    if (clientFd_ == fd) clientOpen_ = false;
    changed_.notify_all();
}

void LoopbackPeer::Reply(int32_t code, Responder responder) {
    std::lock_guard lock(mutex_);
    responders_[code] = std::move(responder);
}

void LoopbackPeer::ReplyToOthers(Responder responder) {
    std::lock_guard lock(mutex_);
    others_ = std::move(responder);
}

bool LoopbackPeer::SendOn(int fd, const uint8_t* data, std::size_t n) {
    // Held for the whole buffer, so answers and pushes from different threads do not mix within
    // it.
    std::lock_guard lock(sendMutex_);
    std::size_t sent = 0;
    while (sent < n) {
        // MSG_NOSIGNAL turns a write to a closed connection into an error return instead of a
        // SIGPIPE that would end the process.
        const ssize_t r = ::send(fd, data + sent, n - sent, MSG_NOSIGNAL);
        if (r < 0 && errno == EINTR) continue;
        if (r <= 0) return false;
        sent += static_cast<std::size_t>(r);
    }
    return true;
}

bool LoopbackPeer::Send(const std::vector<uint8_t>& bytes) {
    int fd;
    {
        std::lock_guard lock(mutex_);
        if (!clientOpen_) return false;
        fd = clientFd_;
    }
    return SendOn(fd, bytes.data(), bytes.size());
}

bool LoopbackPeer::SendInPieces(const std::vector<uint8_t>& bytes, const std::vector<std::size_t>& pieces,
                                std::chrono::milliseconds pause) {
    int fd;
    {
        std::lock_guard lock(mutex_);
        if (!clientOpen_) return false;
        fd = clientFd_;
    }
    std::size_t offset = 0;
    for (std::size_t piece : pieces) {
        // Cuts a piece that runs past the end: 10 bytes with pieces 4 and 20 go out as 4 and 6.
        // With pieces 3 and 3, the last 4 bytes follow at the return.
        if (offset + piece > bytes.size()) piece = bytes.size() - offset;
        if (!SendOn(fd, bytes.data() + offset, piece)) return false;
        offset += piece;
        std::this_thread::sleep_for(pause);
    }
    return offset >= bytes.size() || SendOn(fd, bytes.data() + offset, bytes.size() - offset);
}

void LoopbackPeer::CloseConnection() {
    std::lock_guard lock(mutex_);
    // The reader's recv then ends, and the reader itself clears clientOpen_.
    if (clientFd_ >= 0) ::shutdown(clientFd_, SHUT_RDWR);
}

bool LoopbackPeer::WaitForConnection(std::chrono::milliseconds timeout) {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, timeout, [&] { return clientOpen_; });
}

bool LoopbackPeer::WaitForRequests(std::size_t count, std::chrono::milliseconds timeout) {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, timeout, [&] { return requests_.size() >= count; });
}

bool LoopbackPeer::WaitForClientClose(std::chrono::milliseconds timeout) {
    std::unique_lock lock(mutex_);
    // The connection count keeps this from succeeding before a client has ever connected.
    return changed_.wait_for(lock, timeout, [&] { return connections_ > 0 && !clientOpen_; });
}

std::vector<RequestFrame> LoopbackPeer::Requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

int LoopbackPeer::ConnectionCount() const {
    std::lock_guard lock(mutex_);
    return connections_;
}

}  // namespace Zelk::Peer
