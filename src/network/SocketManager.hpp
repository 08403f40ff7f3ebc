#pragma once
// The client's one TCP connection to a channel of the game server.
//
//   auto& socket = ...;                                   // one per process
//   bool ok = co_await socket.Connect(channelId, host);   // main thread
//   socket.Request(QuorloRequestCode::REQUEST_CODE_TELLTIME);
//   socket.Request(RPGRequestCode::REQUEST_CODE_MOVE, {RequestObject(sector), RequestObject(step)});
//   auto login = co_await socket.RequestAsync<Zelk::Network::Data::ZelkLoginData>(
//       QuorloRequestCode::REQUEST_CODE_LOGIN, {10003});
//   socket.Update();                                      // each frame: hands answers to the hubs
//
// Request frame: length (body + 4, OR 0x01000000 for a body of encoded objects),
// code, body. Answer frame: length (body + 8), code, count, body.
//
// Requests that fail at once (no socket, a socket that is not connected, a value
// the codec cannot write) throw SocketError or EncodeError to the caller; an awaited
// request fails its task with that error. Otherwise a request is queued to the
// connection's sender thread and the call returns at once; a send that makes no
// progress for the request time-out, or a send queue over its bound, ends the
// connection as lost (the next send fails at once, so the keep-alive sees it).
// One receive thread per connection reads the answers, decodes them by the
// answer-code map, completes the oldest waiter that accepts the code and queues
// the hub notification for the main thread.

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <thread>
#include <type_traits>
#include <vector>

#include "engine/Task.hpp"
#include "foundation/util/Singleton.hpp"
#include "network/FrameSender.hpp"
#include "network/QuorloRequestCode.hpp"
#include "network/RPGRequestCode.hpp"
#include "network/RecordRegistry.hpp"
#include "network/RequestObject.hpp"
#include "network/SocketAsyncRequest.hpp"
#include "network/SocketErrors.hpp"
#include "network/SocketEvent.hpp"
#include "network/TcpSegment.hpp"
#include "network/TimeoutScheduler.hpp"
#include "network/ZelkRequestCode.hpp"

namespace Zelk::Network {

template <class C>
concept RequestCodeKind = std::is_same_v<C, QuorloRequestCode> || std::is_same_v<C, RPGRequestCode> ||
                          std::is_same_v<C, ZelkRequestCode> || std::is_same_v<C, int32_t>;

template <RequestCodeKind C>
constexpr int32_t ToCode(C code) {
    return static_cast<int32_t>(code);
}

}  // namespace Zelk::Network

// A scene component reached through its singleton; its object must survive scene loads
// (the scene set-up marks it so). Destroyed while connected, it starts a Disconnect.
class SocketManager : public Zelk::Common::Util::Singleton<SocketManager> {
public:
    using SocketEvent = std::function<void()>;
    using SendCallback = std::function<void(const Zelk::Network::SendResult&)>;
    using AnswerRecord = Zelk::Network::AnswerRecord;
    using RequestObject = Zelk::Network::RequestObject;

    // Each awaited request fails this long after it was registered.
    static constexpr int kRequestTimeoutMs = 10000;
    // The largest answer body the receive loop accepts; a larger one ends the loop.
    static constexpr int32_t kDefaultMaxBodySize = 16 * 1024 * 1024;
    // Request frames waiting behind the one being written; above it the connection is lost.
    static constexpr std::size_t kDefaultMaxSendQueueBytes = 8 * 1024 * 1024;
    // Answers decoded and waiting for the main thread, by body bytes; while it is full the
    // receive thread waits (the socket then pushes back on the server). Nothing is dropped.
    static constexpr std::size_t kDefaultMaxQueuedAnswerBytes = 32 * 1024 * 1024;
    // The logged form of one request or answer is cut after this many bytes.
    static constexpr std::size_t kLogFormLimit = 64 * 1024;
    // The build setting that turns the request and answer log on.
    static constexpr const char* kDebugLogSetting = "connectionDebugLog";

    SocketManager();
    ~SocketManager() override;
    SocketManager(const SocketManager&) = delete;
    SocketManager& operator=(const SocketManager&) = delete;

    // The first resolved address, in resolution order, that is not IPv6 link-local
    // (an IPv6 address that is not link-local is taken); null when there is none.
    static const struct addrinfo* GetHostIPv4(const struct addrinfo* resolved);

    // Connection (main thread).
    engine::Task<bool> Connect(int channelID, std::string host);
    engine::Task<void> Disconnect();
    Zelk::Network::SocketEventList OnSocketConnected;
    Zelk::Network::SocketEventList OnSocketDisconnected;

    // The socket of the current connection, -1 before the first Connect or once closed.
    int SessionSocket() const;
    const std::string& Host() const { return host_; }
    int ChannelIndex() const { return channelIndex_; }
    bool IsConnected() const { return connected; }

    // Fire-and-forget requests.
    template <Zelk::Network::RequestCodeKind C>
    void Request(C code) {
        SendNone(Zelk::Network::ToCode(code), {});
    }
    template <Zelk::Network::RequestCodeKind C>
    void Request(C code, SendCallback callback) {
        SendNone(Zelk::Network::ToCode(code), std::move(callback));
    }
    template <Zelk::Network::RequestCodeKind C>
        requires(!std::is_same_v<C, ZelkRequestCode>)
    void Request(C code, std::string_view data) {
        SendBytes(Zelk::Network::ToCode(code), AsBytes(data), {});
    }
    // The texts joined with "\n" (a separator between each two, also around empty texts).
    template <Zelk::Network::RequestCodeKind C>
    void Request(C code, const std::vector<std::string>& body) {
        const std::string joined = Join(body);
        SendBytes(Zelk::Network::ToCode(code), AsBytes(joined), {});
    }
    template <Zelk::Network::RequestCodeKind C>
        requires(!std::is_same_v<C, ZelkRequestCode>)
    void Request(C code, std::span<const uint8_t> data) {
        SendBytes(Zelk::Network::ToCode(code), data, {});
    }
    template <Zelk::Network::RequestCodeKind C>
        requires(!std::is_same_v<C, ZelkRequestCode>)
    void Request(C code, std::span<const uint8_t> data, SendCallback callback) {
        SendBytes(Zelk::Network::ToCode(code), data, std::move(callback));
    }
    template <Zelk::Network::RequestCodeKind C>
    void Request(C code, const std::vector<RequestObject>& data) {
        RequestWithObjects(Zelk::Network::ToCode(code), data);
    }
    // The objects' encodings concatenated in order, sent with the element-list flag.
    void RequestWithObjects(int32_t requestCode, const std::vector<RequestObject>& data);

    // Joins login body lines: "\n" before each part once the text is not empty, so
    // leading empty parts add no separator.
    static std::string SetParameter(const std::vector<std::string>& body);

    // Awaited requests: complete with the first answer whose code is accepted (as a T,
    // or nullptr when the record is not a T), or fail after kRequestTimeoutMs.
    template <class T, Zelk::Network::RequestCodeKind C>
        requires(!std::is_same_v<C, int32_t>)
    engine::Task<std::shared_ptr<T>> RequestAsync(C code, std::vector<int32_t> responseCodes) {
        const int32_t c = Zelk::Network::ToCode(code);
        return As<T>(AwaitRecord(c, std::move(responseCodes), [this, c] { SendNone(c, {}); }));
    }
    template <class T, Zelk::Network::RequestCodeKind C>
        requires(!std::is_same_v<C, int32_t>)
    engine::Task<std::shared_ptr<T>> RequestWithDataAsync(C code, std::string data, std::vector<int32_t> responseCodes) {
        const int32_t c = Zelk::Network::ToCode(code);
        std::vector<uint8_t> bytes(data.begin(), data.end());
        return As<T>(AwaitRecord(c, std::move(responseCodes), [this, c, b = std::move(bytes)] { SendBytes(c, b, {}); }));
    }
    template <class T, Zelk::Network::RequestCodeKind C>
    engine::Task<std::shared_ptr<T>> RequestWithDataAsync(C code, std::optional<std::vector<uint8_t>> data,
                                                          std::vector<int32_t> responseCodes) {
        const int32_t c = Zelk::Network::ToCode(code);
        const bool present = data.has_value();
        std::vector<uint8_t> bytes = present ? std::move(*data) : std::vector<uint8_t>();
        return As<T>(AwaitRecord(c, std::move(responseCodes), [this, c, present, b = std::move(bytes)] {
            if (present) {
                SendBytes(c, b, {});
            } else {
                SendNone(c, {});
            }
        }));
    }
    // `data` alone as a one-object body with the element-list flag.
    template <class T>
    engine::Task<std::shared_ptr<T>> RequestWithDataAsync(int32_t code, std::optional<RequestObject> data,
                                                          std::vector<int32_t> responseCodes) {
        return As<T>(AwaitRecord(code, std::move(responseCodes), [this, code, d = std::move(data)] {
            if (d) {
                RequestWithObjects(code, {*d});
            } else {
                SendNone(code, {});
            }
        }));
    }
    // The same, taking only an answer whose record `accept` passes (for answers that say which
    // request they answer, such as a text answer by its text id); others pass it by.
    template <class T>
    engine::Task<std::shared_ptr<T>> RequestWithDataAsync(int32_t code, std::optional<RequestObject> data,
                                                          std::vector<int32_t> responseCodes,
                                                          std::function<bool(const T&)> accept) {
        auto filter = [accept = std::move(accept)](const AnswerRecord& record) {
            const auto typed = Zelk::Network::AnswerAs<T>(record);
            return typed != nullptr && accept(*typed);
        };
        return As<T>(AwaitRecord(
            code, std::move(responseCodes),
            [this, code, d = std::move(data)] {
                if (d) {
                    RequestWithObjects(code, {*d});
                } else {
                    SendNone(code, {});
                }
            },
            std::move(filter)));
    }
    // Note the order: accepted codes before the data.
    template <class T, Zelk::Network::RequestCodeKind C>
        requires(!std::is_same_v<C, ZelkRequestCode>)
    engine::Task<std::shared_ptr<T>> RequestWithDataAsync(C code, std::vector<int32_t> responseCodes,
                                                          std::optional<std::vector<RequestObject>> data) {
        const int32_t c = Zelk::Network::ToCode(code);
        return As<T>(AwaitRecord(c, std::move(responseCodes), [this, c, d = std::move(data)] {
            if (d) {
                RequestWithObjects(c, *d);
            } else {
                SendNone(c, {});
            }
        }));
    }

    // Completes at most one waiter (the oldest that accepts `code`) with the record.
    void ProcessRequestQueue(int32_t code, const AnswerRecord& record);
    std::size_t PendingRequestCount() const;

    // Main-thread hand-over: runs the queued notifications in arrival order. An entry
    // that throws ends this call (logged); the entries behind it run at the next call.
    void Update() override;
    std::size_t QueuedNotificationCount() const;

    // The singleton base's hook first, then a Disconnect when connected (not awaited).
    void OnDestroy() override;

    // Settings.
    std::string customHost;
    int customPort = 0;  // 0: the default port 1993, written back at the first Connect
    std::atomic<bool> IsDebug{false};  // from the build setting kDebugLogSetting
    std::vector<std::string> hosts;  // developer server list, from the build setting "developerServerHosts"
    int requestTimeoutMs = kRequestTimeoutMs;
    std::atomic<int32_t> maxBodySize{kDefaultMaxBodySize};
    std::size_t maxSendQueueBytes = kDefaultMaxSendQueueBytes;  // read at Connect
    std::atomic<std::size_t> maxQueuedAnswerBytes{kDefaultMaxQueuedAnswerBytes};

    // Main thread only.
    bool connected = false;
    bool forceDisconnect = false;

    void LogConsole(const std::string& message) const;

private:
    struct Connection;

    static std::span<const uint8_t> AsBytes(std::string_view text) {
        return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
    }
    static std::string Join(const std::vector<std::string>& parts);

    void SendNone(int32_t code, SendCallback callback);
    void SendBytes(int32_t code, std::span<const uint8_t> data, SendCallback callback);
    void SendFrame(int32_t code, std::span<const uint8_t> body, bool objects, const SendCallback& callback);

    engine::Task<AnswerRecord> AwaitRecord(int32_t code, std::vector<int32_t> responseCodes, std::function<void()> send,
                                           std::function<bool(const AnswerRecord&)> acceptRecord = {});
    // The answer taken as a T once it is in (on the main thread); a failure passes on.
    template <class T>
    static engine::Task<std::shared_ptr<T>> As(engine::Task<AnswerRecord> pending) {
        engine::CompletionSource<std::shared_ptr<T>> typed;
        pending.ContinueWith([pending, typed]() mutable {
            if (pending.IsCompletedSuccessfully()) {
                typed.TrySetResult(Zelk::Network::AnswerAs<T>(pending.Result()));
            } else if (pending.IsCanceled()) {
                typed.TrySetCanceled();
            } else {
                typed.TrySetException(pending.Exception());
            }
        });
        return typed.GetTask();
    }
    bool RemoveWaiter(const std::shared_ptr<Zelk::Network::SocketAsyncRequest>& waiter);

    void StopConnection(const std::shared_ptr<Connection>& connection);
    void ReceiveLoop(std::shared_ptr<Connection> connection);
    void HandleAnswer(int32_t code, const std::function<void()>& handle);
    void HandleEmptyBody(int32_t code);
    void OnReceivedData(int32_t code, int32_t count, std::span<const uint8_t> body);
    // Waits until the main-thread queue has room for an answer of `bytes` body bytes;
    // false when the connection is stopping.
    bool WaitForQueueRoom(const Connection& connection, std::size_t bytes);
    // Queues a main-thread action; `bytes` is the answer body it holds (for the bound).
    void RenderSafety(std::function<void()> action, std::size_t bytes = 0);

    std::string host_;
    int channelIndex_ = 0;
    Zelk::Network::TcpSegment segment_;

    mutable std::mutex connectionMutex_;
    std::shared_ptr<Connection> connection_;
    // Guards segment_ only; never held while the socket is written.
    std::mutex segmentMutex_;

    struct QueuedAction {
        std::function<void()> action;
        std::size_t bytes = 0;
    };
    mutable std::mutex queueMutex_;
    std::condition_variable queueRoom_;
    std::deque<QueuedAction> mainThreadQueue_;
    std::size_t queuedAnswerBytes_ = 0;

    mutable std::mutex requestListMutex_;
    std::vector<std::shared_ptr<Zelk::Network::SocketAsyncRequest>> asyncRequestList_;

    // Last: destroyed first, so no time-out runs against a half-destroyed manager.
    Zelk::Network::TimeoutScheduler timeouts_;
};
