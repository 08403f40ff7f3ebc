/*
 * Runs one TCP session: it connects on a worker thread, reads framed answers on a receive thread,
 * gives outgoing frames to a FrameSender and leaves notifications for whichever thread calls
 * Update. A request leaves through SendFrame; its answer arrives in ReceiveLoop, is decoded,
 * completes at most one waiter in ProcessRequestQueue, and is then queued for the observers by
 * RenderSafety. The connection, the last segment, the waiter list and the main-thread queue each
 * have their own mutex. Callers copy the shared connection pointer under its lock and work on the
 * copy, so a session can be replaced meanwhile. Stopping a session ends its threads before its
 * descriptor is closed.
 */
#include "network/SocketManager.hpp"

#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/in.h>
#include <pthread.h>
#include <sched.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <exception>

#include <spdlog/spdlog.h>

#include "engine/BuildSettings.hpp"
#include "engine/Log.hpp"
#include "network/BufferPool.hpp"
#include "network/LogForm.hpp"
#include "network/PacketUtility.hpp"
#include "network/ResponseCodeMap.hpp"
#include "network/codec/ByteReader.hpp"
#include "network/records/common/EmptyResponseData.hpp"

using Zelk::Network::AnswerRecord;
using Zelk::Network::ByteReader;
using Zelk::Network::ByteWriter;
using Zelk::Network::DecodeError;
using Zelk::Network::RecordRegistry;
using Zelk::Network::SocketAsyncRequest;
using Zelk::Network::SocketError;
using Zelk::Network::TcpSegment;

// The state of one session. The receive thread's lambda holds its own shared pointer, so this
// object lives until the loop returns even when connection_ already names a newer session.
struct SocketManager::Connection {
    // Closed and reset only once the receive and sender threads have ended.
    std::atomic<int> fd{-1};
    std::thread thread;
    // True while the session is wanted. StopConnection clears it before shutting the socket down,
    // so a read that fails while it is still true is an end nobody asked for, and just that case
    // is logged and passed to EndAsLost.
    std::atomic<bool> doWork{false};
    std::unique_ptr<Zelk::Network::FrameSender> sender;

    // An unexpected end: later sends fail at once, so the keep-alive finds the loss.
    void EndAsLost() {
        // Without a sender the socket is shut down but not closed: the descriptor number stays
        // taken until StopConnection, so the system cannot give it to another socket while a
        // thread still uses it.
        if (sender) {
            sender->EndConnection({});
        } else if (const int open = fd.load(); open >= 0) {
            ::shutdown(open, SHUT_RDWR);
        }
    }
};

namespace {

// Requests whose body carries a credential or personal data: the sign-in tokens (9, 45,
// 100, 365), the registration with the device key (10), the store receipt (46) and the
// phone code and number (204, 205). Their bodies are never logged.
bool IsBodyKeptOutOfLog(int32_t code) {
    // A new request with such a body has to be listed here: for an unlisted code, SendBytes and
    // RequestWithObjects write the body to the debug log.
    switch (code) {
        case 9: case 10: case 45: case 46: case 100: case 204: case 205: case 365:
            return true;
        default:
            return false;
    }
}

// Gives the symbolic name, such as "EPIPE", through a GNU extension that returns null for a number
// it does not know; the decimal number stands in then.
std::string ErrnoName(int error) {
    const char* name = ::strerrorname_np(error);
    return name != nullptr ? name : std::to_string(error);
}

// Tests for the prefix fe80::/10: the first byte is FE and the top two bits of the second are 10.
// FE 80 and FE BF match (BF & C0 = 80), while FE C0 does not (C0 & C0 = C0).
bool IsIpv6LinkLocal(const addrinfo* ai) {
    if (ai->ai_family != AF_INET6) return false;
    const auto* in6 = reinterpret_cast<const sockaddr_in6*>(ai->ai_addr);
    return in6->sin6_addr.s6_addr[0] == 0xFE && (in6->sin6_addr.s6_addr[1] & 0xC0) == 0x80;
}

// Resolves `host` and connects a stream socket to the first resolved address that is not
// IPv6 link-local. Blocking; runs on a worker thread.
int ResolveAndConnect(const std::string& host, int port) {
    addrinfo hints{};
    // Both address families are asked for, and GetHostIPv4 picks among the results. The stream
    // type keeps getaddrinfo from listing an address once for each socket type.
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    const std::string service = std::to_string(port);
    const int rc = ::getaddrinfo(host.c_str(), service.c_str(), &hints, &found);
    if (rc != 0) throw Zelk::Network::ConnectError("cannot resolve " + host + ": " + ::gai_strerror(rc));
    // Frees the list on every way out, the throws included. `usable` points into this list, so the
    // guard has to live until connect has read the address.
    std::unique_ptr<addrinfo, decltype(&::freeaddrinfo)> guard(found, &::freeaddrinfo);
    const addrinfo* usable = SocketManager::GetHostIPv4(found);
    if (usable == nullptr) throw Zelk::Network::ConnectError("no usable address for " + host);
    const int fd = ::socket(usable->ai_family, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) throw Zelk::Network::ConnectError(std::string("socket: ") + std::strerror(errno));
    while (::connect(fd, usable->ai_addr, usable->ai_addrlen) != 0) {
        if (errno == EINTR) continue;
        // Saved first, because close may overwrite errno before the message is built.
        const int error = errno;
        ::close(fd);
        throw Zelk::Network::ConnectError("cannot connect to " + host + ":" + service + ": " + std::strerror(error));
    }
    return fd;
}

// Reads exactly `n` bytes; false when the read fails or the peer closed the connection.
bool ReadExactly(int fd, uint8_t* out, std::size_t n, int& error) {
    std::size_t got = 0;
    while (got < n) {
        // TCP keeps no message borders, so one recv may bring less than asked. With n = 12 and 5
        // bytes received, the next call asks for 7 bytes at out + 5.
        const ssize_t r = ::recv(fd, out + got, n - got, 0);
        if (r < 0 && errno == EINTR) continue;
        if (r < 0) {
            error = errno;
            return false;
        }
        if (r == 0) {
            // Zero stands for an orderly close by the peer, as opposed to an errno value;
            // ReceiveLoop chooses its log text by it.
            error = 0;
            return false;
        }
        got += static_cast<std::size_t>(r);
    }
    return true;
}

// The first piece of a body buffer; it grows as bytes arrive, so a header that declares
// a large body costs no memory before the body's bytes come.
constexpr std::size_t kFirstBodyPiece = 64 * 1024;

// Reads exactly `size` body bytes into `buffer` (from the shared pool), growing it as the
// bytes arrive; `got` says how many came. False when the read fails or the peer closed.
bool ReadBody(int fd, std::size_t size, Zelk::Network::ByteBuffer& buffer, std::size_t& got, int& error) {
    auto& pool = Zelk::Network::BufferPool::Shared();
    buffer = pool.Rent(std::min(size, kFirstBodyPiece));
    got = 0;
    while (got < size) {
        // A full piece is replaced by one of twice the capacity, capped at the body size. If the
        // pool gives exactly what is asked, a body of 200000 bytes goes through pieces of 65536,
        // 131072 and 200000 bytes.
        if (got == buffer.Capacity()) {
            Zelk::Network::ByteBuffer bigger = pool.Rent(std::min(size, buffer.Capacity() * 2));
            std::memcpy(bigger.Data(), buffer.Data(), got);
            pool.Return(std::move(buffer));
            buffer = std::move(bigger);
        }
        // Capped by the body size as well as the capacity, since a larger buffer would otherwise
        // let recv take the first bytes of the next answer's header and lose the framing.
        const std::size_t room = std::min(buffer.Capacity(), size) - got;
        const ssize_t r = ::recv(fd, buffer.Data() + got, room, 0);
        if (r < 0 && errno == EINTR) continue;
        if (r <= 0) {
            error = r < 0 ? errno : 0;
            // The buffer stays with the caller on failure too; ReceiveLoop returns it to the pool.
            return false;
        }
        got += static_cast<std::size_t>(r);
    }
    return true;
}

// Needs a thread that is neither joined nor detached, as native_handle must still name it. Connect
// calls this before it publishes the connection, so no StopConnection can reach the thread yet.
void RaiseThreadPriority(std::thread& thread) {
    sched_param param{};
    param.sched_priority = sched_get_priority_max(SCHED_FIFO);
    // Without the right to real-time scheduling the thread keeps the default priority.
    (void)pthread_setschedparam(thread.native_handle(), SCHED_FIFO, &param);
}

}  // namespace

// Takes the first address that is not IPv6 link-local, of either family and in resolver order, so
// a global IPv6 address listed ahead of an IPv4 one wins. Null when the list is empty or holds
// link-local addresses only. The result points into the caller's list.
const addrinfo* SocketManager::GetHostIPv4(const addrinfo* resolved) {
    for (const addrinfo* ai = resolved; ai != nullptr; ai = ai->ai_next) {
        if (!IsIpv6LinkLocal(ai)) return ai;
    }
    return nullptr;
}

SocketManager::SocketManager() {
    IsDebug = engine::BuildSettings::GetBool(kDebugLogSetting, false);
    const auto listed = engine::BuildSettings::Get("developerServerHosts");
    // A setting that is not an array adds no hosts, and entries that are not strings are skipped.
    if (listed.is_array()) {
        for (const auto& entry : listed) {
            if (entry.is_string()) hosts.push_back(entry.get<std::string>());
        }
    }
}

void SocketManager::OnDestroy() {
    Singleton<SocketManager>::OnDestroy();
    // The test avoids the ENOTCONN error that Disconnect reports when there is nothing to close.
    // Disconnect does its work before it returns, so the task carries just the outcome.
    if (connected) engine::FireAndForget(Disconnect(), "SocketManager disconnect on destroy");
}

// The receive loop uses this object, so its thread has to end first. The pointer is moved out
// under the lock but stopped outside it: code on the receive thread that wants connectionMutex_,
// for instance through SendFrame, would otherwise deadlock with the join.
SocketManager::~SocketManager() {
    std::shared_ptr<Connection> connection;
    {
        std::lock_guard lock(connectionMutex_);
        connection = std::move(connection_);
    }
    if (connection) StopConnection(connection);
}

// Gives -1 before the first connection and after a stop. The number is a snapshot: another thread
// may close the socket as soon as the lock is released.
int SocketManager::SessionSocket() const {
    std::lock_guard lock(connectionMutex_);
    return connection_ ? connection_->fd.load() : -1;
}

void SocketManager::LogConsole(const std::string& message) const {
    // The message is an argument, not the format string, so braces in logged bodies are printed as
    // they stand.
    if (IsDebug) spdlog::info("{}", message);
}

// ---- Connection -------------------------------------------------------------------------

engine::Task<bool> SocketManager::Connect(int channelID, std::string host) {
    // An existing connection is kept as it is: the new channel and host are ignored and the
    // connected event is not raised again.
    if (connected) co_return true;

    channelIndex_ = channelID;
    host_ = std::move(host);
    // The custom host is a fallback for an empty argument and does not override a given one.
    if (host_.empty() && !customHost.empty()) host_ = customHost;
    if (customPort == 0) customPort = Zelk::Network::kDefaultPort;
    LogConsole("Start Connection: " + host_);

    engine::CompletionSource<int> connecting;
    // The thread works on copies of the host and port and does not touch the manager, so it may be
    // detached and outlive it.
    std::thread([connecting, target = host_, port = customPort]() mutable {
        try {
            const int fd = ResolveAndConnect(target, port);
            // A refused result leaves nobody to own the new descriptor, so it is closed here.
            if (!connecting.TrySetResult(fd)) ::close(fd);
        } catch (...) {
            connecting.TrySetException(std::current_exception());
        }
    }).detach();
    // A failed attempt throws here, before the current connection or the queue has been touched.
    const int fd = co_await connecting.GetTask();

    // The previous receive loop ends before the next starts; it reads only its own socket.
    std::shared_ptr<Connection> previous;
    auto next = std::make_shared<Connection>();
    next->fd = fd;
    next->sender = std::make_unique<Zelk::Network::FrameSender>(
        fd, Zelk::Network::FrameSender::Limits{requestTimeoutMs, maxSendQueueBytes});
    {
        std::lock_guard lock(connectionMutex_);
        previous = std::move(connection_);
    }
    // Comes before the queue is cleared: once the old receive thread is joined it can add no late
    // notification behind the clearing. It runs outside connectionMutex_ because the join may take
    // a while.
    if (previous) StopConnection(previous);
    {
        // Notifications of the previous connection are not delivered.
        std::lock_guard lock(queueMutex_);
        mainThreadQueue_.clear();
        // This total is the sum of the bytes of the queued actions. Left over from the cleared
        // queue, it would count against the bound for good.
        queuedAnswerBytes_ = 0;
    }
    // Set before the thread starts, because the loop tests it first and would otherwise end at
    // once.
    next->doWork = true;
    next->thread = std::thread([this, next] {
        try {
            ReceiveLoop(next);
        } catch (...) {
            // Nothing may leave the thread: log, and end the connection as an unexpected end does.
            engine::LogException(std::current_exception(), "the receive loop");
            if (next->doWork) next->EndAsLost();
        }
    });
    RaiseThreadPriority(next->thread);
    {
        std::lock_guard lock(connectionMutex_);
        // Published only when the sender and the receive thread are in place, so SendFrame cannot
        // see a half-built connection.
        connection_ = next;
    }

    connected = true;
    forceDisconnect = false;
    // A throwing handler fails the task with its error; the connection stays up.
    OnSocketConnected.Raise();
    LogConsole("Connection Successful: " + host_);
    co_return connected;
}

// Not a coroutine: everything, the join included, happens during the call, and errors come back
// inside the task instead of being thrown.
engine::Task<void> SocketManager::Disconnect() {
    const bool previousForce = forceDisconnect;
    forceDisconnect = true;
    {
        // Never held while the socket is written, so a stuck send cannot hold this up.
        std::lock_guard lock(segmentMutex_);
        segment_.Clear();
    }
    std::shared_ptr<Connection> connection;
    {
        std::lock_guard lock(connectionMutex_);
        connection = connection_;
    }
    // A stopped connection stays in connection_ with fd -1, so a second call ends here. The force
    // flag is put back because nothing was disconnected.
    if (!connection || connection->fd < 0) {
        forceDisconnect = previousForce;
        return engine::FromException(std::make_exception_ptr(
            SocketError("There is no connected socket to disconnect.", ENOTCONN, "ENOTCONN")));
    }
    try {
        StopConnection(connection);
        // Cleared before the event, so handlers already see the new state and a Connect made from
        // one does not return early.
        connected = false;
        OnSocketDisconnected.Raise();
        LogConsole("Disconnection Successful");
    } catch (...) {
        return engine::FromException(std::current_exception());
    }
    return engine::CompletedTask();
}

// The order matters: clear the flag, wake a waiting receiver, shut the socket down to unblock
// reads and writes, end both threads, and only then close the descriptor.
void SocketManager::StopConnection(const std::shared_ptr<Connection>& connection) {
    connection->doWork = false;
    {
        // A receive thread waiting for room in the main-thread queue gives up.
        std::lock_guard lock(queueMutex_);
        // Notifying under the lock closes a gap: a receiver that has just tested the old doWork
        // still holds the mutex until it sleeps, so it cannot miss this wake-up.
        queueRoom_.notify_all();
    }
    // A blocked read, or a send stuck on a peer that stopped reading, returns once the socket
    // is shut down.
    if (const int fd = connection->fd.load(); fd >= 0) ::shutdown(fd, SHUT_RDWR);
    if (connection->thread.joinable()) {
        // A thread cannot join itself; std::thread::join throws in that case. This happens when
        // the stop is called from code on the receive thread, whose loop then ends by itself
        // because doWork is false.
        if (connection->thread.get_id() == std::this_thread::get_id()) {
            connection->thread.detach();
        } else {
            connection->thread.join();
        }
    }
    if (connection->sender) connection->sender->Stop();
    // The exchange hands the descriptor to one caller only, so it cannot be closed twice.
    if (const int fd = connection->fd.exchange(-1); fd >= 0) ::close(fd);
}

// ---- Requests ---------------------------------------------------------------------------

std::string SocketManager::Join(const std::vector<std::string>& parts) {
    // Separates by position, so empty parts keep their line: {"", "a"} gives a line break followed
    // by "a".
    std::string text;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i > 0) text += '\n';
        text += parts[i];
    }
    return text;
}

std::string SocketManager::SetParameter(const std::vector<std::string>& body) {
    std::string text;
    for (const auto& part : body) {
        // Separates by what is already written, so leading empty parts vanish: {"", "a"} gives
        // "a". Later ones stay: {"a", "", "b"} has two line breaks between "a" and "b", as in
        // Join.
        if (!text.empty()) text += '\n';
        text += part;
    }
    return text;
}

void SocketManager::SendNone(int32_t code, SendCallback callback) {
    if (IsDebug) LogConsole("<color=aqua>[REQUEST] " + PacketUtility::ToStringFromRequestCode(code) + "</color>");
    SendFrame(code, {}, false, callback);
}

void SocketManager::SendBytes(int32_t code, std::span<const uint8_t> data, SendCallback callback) {
    if (IsDebug) {
        std::string line = "<color=aqua>[REQUEST] " + PacketUtility::ToStringFromRequestCode(code) + "</color>";
        if (!IsBodyKeptOutOfLog(code)) {
            line += "\n";
            // Long bodies are cut for the log only; a body 10 bytes over the limit ends in "... 10
            // bytes more" and is still sent whole.
            const std::size_t shown = std::min(data.size(), kLogFormLimit);
            line.append(reinterpret_cast<const char*>(data.data()), shown);
            if (shown < data.size()) line += "... " + std::to_string(data.size() - shown) + " bytes more";
        }
        LogConsole(line);
    }
    SendFrame(code, data, false, callback);
}

void SocketManager::RequestWithObjects(int32_t requestCode, const std::vector<RequestObject>& data) {
    if (IsDebug) {
        std::string line = "<color=aqua>[REQUEST] " + PacketUtility::ToStringFromRequestCode(requestCode) + "</color>";
        if (!IsBodyKeptOutOfLog(requestCode)) {
            Zelk::Network::Json array = Zelk::Network::Json::array();
            for (const auto& object : data) array.push_back(object.ToJson());
            line += "\n" + Zelk::Network::LogForm(array, -1, kLogFormLimit);
        }
        LogConsole(line);
    }
    std::vector<uint8_t> body;
    ByteWriter writer(body);
    // The objects are written one after another with no count of their own; the flag that
    // SendFrame adds to the length marks the body as a list of elements.
    for (const auto& object : data) object.Encode(writer);
    // SendFrame copies the body into its own frame, so it may be moved away below while the frame
    // is still queued. If the send throws, segment_ keeps the previous request's body.
    SendFrame(requestCode, body, true, {});
    std::lock_guard lock(segmentMutex_);
    segment_.requestDataBuffer = std::move(body);
}

void SocketManager::SendFrame(int32_t code, std::span<const uint8_t> body, bool objects, const SendCallback& callback) {
    // The list flag shares the length field with the size, so the size, code included, has to stay
    // below the flag's value or it would be read as the flag.
    if (body.size() + Zelk::Network::kRequestDataCodeSize >= static_cast<std::size_t>(Zelk::Network::kElementListFlag)) {
        throw Zelk::Network::EncodeError("request body too large for the length field");
    }
    int32_t length = static_cast<int32_t>(body.size()) + Zelk::Network::kRequestDataCodeSize;
    if (objects) length |= Zelk::Network::kElementListFlag;
    const auto header = TcpSegment::CreateRequestHeader(length, code);
    std::vector<uint8_t> frame;
    frame.reserve(header.size() + body.size());
    frame.insert(frame.end(), header.begin(), header.end());
    frame.insert(frame.end(), body.begin(), body.end());

    std::shared_ptr<Connection> connection;
    {
        std::lock_guard lock(connectionMutex_);
        connection = connection_;
    }
    // Code 0 means that no connection was ever made; ENOTCONN below means that there was one and
    // it has ended.
    if (!connection) throw SocketError("There is no socket to send on.", 0, "NoSocket");
    if (connection->fd < 0 || !connection->sender || !connection->sender->IsOpen()) {
        throw SocketError("The socket is not connected.", ENOTCONN, ErrnoName(ENOTCONN));
    }
    {
        std::lock_guard lock(segmentMutex_);
        // A copy, because the frame itself is moved into the send queue next.
        segment_.requestBuffer = frame;
    }
    // The sender thread writes each frame whole, one after another; a failure it meets
    // later is logged there (the send callback, when given, gets ok false).
    using Queued = Zelk::Network::FrameSender::Queued;
    switch (connection->sender->Enqueue(std::move(frame), callback)) {
        case Queued::Ok:
            return;
        // Still possible after the IsOpen test above, as the connection can end between the two
        // calls.
        case Queued::Closed:
            throw SocketError("The socket is not connected.", ENOTCONN, ErrnoName(ENOTCONN));
        case Queued::Overfull:
            throw SocketError("The send queue is full; the connection was given up.", ENOBUFS, ErrnoName(ENOBUFS));
    }
}

// ---- Awaited requests -------------------------------------------------------------------

engine::Task<AnswerRecord> SocketManager::AwaitRecord(int32_t code, std::vector<int32_t> responseCodes,
                                                      std::function<void()> send,
                                                      std::function<bool(const AnswerRecord&)> acceptRecord) {
    engine::CompletionSource<AnswerRecord> source;
    auto waiter = std::make_shared<SocketAsyncRequest>(source, code, responseCodes);
    waiter->acceptRecord = std::move(acceptRecord);
    {
        std::lock_guard lock(requestListMutex_);
        // Registered before sending, because the answer can reach the receive thread before send()
        // returns.
        asyncRequestList_.push_back(waiter);
    }
    // Whoever takes the waiter out of the list completes it: exactly once.
    std::weak_ptr<SocketAsyncRequest> weak = waiter;
    const uint64_t timerId = timeouts_.Schedule(requestTimeoutMs, [this, weak] {
        // The timer holds only a weak pointer, so it does not keep a finished waiter alive until
        // it fires.
        auto expired = weak.lock();
        if (expired && RemoveWaiter(expired)) {
            expired->tcs.TrySetException(std::make_exception_ptr(Zelk::Network::RequestTimeoutError()));
        }
    });
    {
        std::lock_guard lock(requestListMutex_);
        // Written under the list lock because ProcessRequestQueue reads it there, possibly on the
        // receive thread.
        waiter->timeoutId = timerId;
    }
    try {
        send();
    } catch (...) {
        // A failed send is reported through the task, not thrown to the caller, unless an answer
        // or the timeout has already taken the waiter.
        if (RemoveWaiter(waiter)) {
            timeouts_.Cancel(timerId);
            waiter->tcs.TrySetException(std::current_exception());
        }
    }
    return source.GetTask();
}

// Settles the race between answer, timeout and failed send: the one that finds the waiter still
// listed gets to complete it, and a later one gets false.
bool SocketManager::RemoveWaiter(const std::shared_ptr<SocketAsyncRequest>& waiter) {
    std::lock_guard lock(requestListMutex_);
    auto it = std::find(asyncRequestList_.begin(), asyncRequestList_.end(), waiter);
    if (it == asyncRequestList_.end()) return false;
    asyncRequestList_.erase(it);
    return true;
}

void SocketManager::ProcessRequestQueue(int32_t code, const AnswerRecord& record) {
    std::shared_ptr<SocketAsyncRequest> taken;
    uint64_t timerId = 0;
    {
        std::lock_guard lock(requestListMutex_);
        for (auto it = asyncRequestList_.begin(); it != asyncRequestList_.end(); ++it) {
            // The oldest matching waiter wins, so two requests waiting for the same code are
            // served in order by two answers. The waiter's own test runs under the list lock and
            // holds up whoever adds or removes waiters meanwhile.
            if ((*it)->Accepts(code, record)) {
                taken = *it;
                timerId = taken->timeoutId;
                asyncRequestList_.erase(it);
                break;
            }
        }
    }
    if (!taken) return;
    // Zero means that the answer came before AwaitRecord stored the id. That timer still fires,
    // but finds its waiter gone and does nothing.
    if (timerId != 0) timeouts_.Cancel(timerId);
    // Completed after the lock is released, so code resumed by the result can start new requests.
    taken->tcs.TrySetResult(record);
}

std::size_t SocketManager::PendingRequestCount() const {
    std::lock_guard lock(requestListMutex_);
    return asyncRequestList_.size();
}

// ---- Receive loop -----------------------------------------------------------------------

void SocketManager::ReceiveLoop(std::shared_ptr<Connection> connection) {
    const int fd = connection->fd;
    std::array<uint8_t, Zelk::Network::kReceiveHeaderSize> header{};
    auto& pool = Zelk::Network::BufferPool::Shared();
    while (connection->doWork) {
        int error = 0;
        if (!ReadExactly(fd, header.data(), header.size(), error)) {
            if (connection->doWork) {
                if (error != 0) {
                    spdlog::error("answer header read failed: {}", std::strerror(error));
                } else {
                    spdlog::error("the server closed the connection");
                }
            }
            break;
        }
        const int32_t length = TcpSegment::GetLength(header);
        const int32_t code = TcpSegment::GetCode(header);
        const int32_t count = TcpSegment::GetCount(header);
        // The length field counts 8 bytes that are not body: 8 means an empty body, 20 means 12
        // bytes. The 64-bit type keeps the subtraction from overflowing on a large negative
        // length.
        const int64_t bodySize = int64_t{length} - 8;
        if (IsDebug) {
            LogConsole(fmt::format("<color=lime>[RESPONSE] {}</color>\nSIZE: {}", PacketUtility::ToStringFromResponseCode(code),
                                   bodySize));
        }
        // Also keeps negative sizes from the unsigned cast below. With a wrong length there is no
        // telling where the next header starts, so the session ends instead of skipping the
        // answer.
        if (length < 8 || bodySize > maxBodySize.load()) {
            spdlog::error("protocol error: answer length {} of code {} is out of range", length, code);
            break;
        }
        if (bodySize == 0) {
            // An answer without body adds no bytes, yet still waits while an oversized one keeps
            // the queue above its bound.
            if (!WaitForQueueRoom(*connection, 0)) break;
            HandleAnswer(code, [&] { HandleEmptyBody(code); });
            continue;
        }
        const auto size = static_cast<std::size_t>(bodySize);
        Zelk::Network::ByteBuffer body;
        std::size_t got = 0;
        if (!ReadBody(fd, size, body, got, error)) {
            if (connection->doWork) {
                const std::string what = error != 0 ? std::string("read failed: ") + std::strerror(error)
                                                    : std::string("connection closed");
                spdlog::error("Packet Decode Error, Last parsing field is (body of {} read {} of {} bytes: {})",
                              PacketUtility::ToStringFromResponseCode(code), got, size, what);
            }
            pool.Return(std::move(body));
            break;
        }
        // Decoded answers wait for the main thread within a bound; until there is room this
        // thread reads nothing more, and the socket pushes back on the server.
        if (!WaitForQueueRoom(*connection, size)) {
            pool.Return(std::move(body));
            break;
        }
        // The span points into a pooled buffer that goes back right after this call, so nothing
        // kept for later may refer to it.
        HandleAnswer(code, [&] { OnReceivedData(code, count, std::span<const uint8_t>(body.Data(), size)); });
        pool.Return(std::move(body));
        header.fill(0);
    }
    // An unexpected end shuts the socket down, so that the next send fails at once.
    if (connection->doWork) connection->EndAsLost();
}

// With a bound of 100 and 70 bytes queued, an answer of 30 goes in and one of 31 waits. Nothing is
// reserved here; RenderSafety adds the bytes later.
bool SocketManager::WaitForQueueRoom(const Connection& connection, std::size_t bytes) {
    std::unique_lock lock(queueMutex_);
    queueRoom_.wait(lock, [&] {
        // An answer larger than the whole bound goes in once the queue is empty.
        return !connection.doWork || queuedAnswerBytes_ == 0 ||
               queuedAnswerBytes_ + bytes <= maxQueuedAnswerBytes.load();
    });
    // False means that the session is being stopped, even if there is room; the caller then drops
    // the answer and leaves the loop.
    return connection.doWork.load();
}

void SocketManager::HandleAnswer(int32_t code, const std::function<void()>& handle) {
    // One answer that cannot be handled is logged and dropped; the loop goes on with the next.
    try {
        // The body has already been read in full, so dropping the answer leaves the stream at the
        // next header.
        handle();
    } catch (...) {
        engine::LogException(std::current_exception(),
                             "the answer " + PacketUtility::ToStringFromResponseCode(code));
    }
}

void SocketManager::HandleEmptyBody(int32_t code) {
    auto& registry = RecordRegistry::Instance();
    const auto* empty = registry.Find<Quorlo::Network::Data::EmptyResponseData>();
    const ResponseCodeMap* map = ResponseCodeMap::GetResponseType(code);
    const auto* mapped = map != nullptr ? registry.Find(map->targetType) : nullptr;

    AnswerRecord record;
    const bool list = map != nullptr && map->parseType == ResponseDataType::List && mapped != nullptr;
    if (list) {
        // A waiter for a list code gets an empty list of the mapped type, so it need not treat an
        // answer without body as a special case.
        record = mapped->makeEmptyList();
    } else {
        auto emptyRecord = std::make_shared<Quorlo::Network::Data::EmptyResponseData>();
        emptyRecord->responseCode = code;
        record = AnswerRecord{emptyRecord, empty, false};
    }
    ProcessRequestQueue(code, record);
    // For an unmapped code, or a mapped type missing from the registry, the waiter above was
    // served but no observer is told.
    if (map == nullptr || mapped == nullptr) return;
    // The hub of the mapped type (its list for a list code); an Object code's observers get
    // the empty record only when the mapped type is EmptyResponseData, else nothing.
    if (auto action = mapped->prepareNotify(code, record, list)) RenderSafety(std::move(action));
}

void SocketManager::OnReceivedData(int32_t code, int32_t count, std::span<const uint8_t> body) {
    auto& registry = RecordRegistry::Instance();
    const ResponseCodeMap* map = ResponseCodeMap::GetResponseType(code);
    const auto* entry = map != nullptr ? registry.Find(map->targetType)
                                       : registry.Find<Quorlo::Network::Data::EmptyResponseData>();
    // Reached when the map names a type that the registry does not hold. No waiter is completed,
    // so a request for this code runs into its timeout.
    if (entry == nullptr) {
        spdlog::error("No Response target");
        return;
    }
    const bool list = map != nullptr && map->parseType == ResponseDataType::List;
    ByteReader reader(body);
    AnswerRecord record;
    try {
        record = list ? entry->decodeList(reader, count) : entry->decodeOne(reader, code);
    } catch (const DecodeError& e) {
        spdlog::error("Packet Decode Error, Last parsing field is {}", e.Field());
        spdlog::error("{}", e.what());
        // An answer that cannot be decoded completes no waiter either; the request ends by its
        // timeout, not with the decode error.
        return;
    } catch (const std::exception& e) {
        spdlog::error("Packet Decode Error, Last parsing field is {}", reader.CurrentField());
        spdlog::error("{}", e.what());
        return;
    }
    // The waiter is completed here on the receive thread, before the observers' action is even
    // queued.
    ProcessRequestQueue(code, record);
    if (IsDebug) {
        const std::string typeName =
            list ? "List<" + std::string(entry->fullTypeName) + ">" : std::string(entry->fullTypeName);
        LogConsole(fmt::format("ResponseType: {}\n{}", typeName,
                               Zelk::Network::LogForm(entry->toJson(record), 4, kLogFormLimit, true)));
    }
    auto action = entry->prepareNotify(code, record, list);
    if (!action) {
        spdlog::error("No Response target");
        return;
    }
    // The size counted against the bound is that of the body as received, not the memory the
    // decoded record takes.
    RenderSafety(std::move(action), body.size());
}

// ---- Main-thread hand-over --------------------------------------------------------------

void SocketManager::RenderSafety(std::function<void()> action, std::size_t bytes) {
    // Does not wait for room; the receive loop has done that in WaitForQueueRoom before handling
    // the answer.
    std::lock_guard lock(queueMutex_);
    queuedAnswerBytes_ += bytes;
    mainThreadQueue_.push_back(QueuedAction{std::move(action), bytes});
}

void SocketManager::Update() {
    while (true) {
        std::function<void()> action;
        {
            std::lock_guard lock(queueMutex_);
            if (mainThreadQueue_.empty()) return;
            action = std::move(mainThreadQueue_.front().action);
            // The bytes are released when the action is taken out, before it runs, so the receive
            // thread can go on while a slow handler works.
            queuedAnswerBytes_ -= mainThreadQueue_.front().bytes;
            mainThreadQueue_.pop_front();
            queueRoom_.notify_all();
        }
        if (!action) continue;
        try {
            // Runs without the lock, so an action may queue further ones; the loop runs those in
            // the same call.
            action();
        } catch (...) {
            engine::LogException(std::current_exception(), "SocketManager main-thread queue");
            // A throwing action ends this call. It has already left the queue and is not repeated;
            // the rest wait for the next Update.
            return;
        }
    }
}

std::size_t SocketManager::QueuedNotificationCount() const {
    std::lock_guard lock(queueMutex_);
    return mainThreadQueue_.size();
}
