#pragma once
// Helpers for the connection tests: a frame pump for the main thread, hub
// observers that record what they get, and a connected manager against the peer.

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/MainThread.hpp"
#include "engine/Task.hpp"
#include "foundation/DataNotificationManager.hpp"
#include "network/SocketManager.hpp"
#include "peer/LoopbackPeer.hpp"

namespace nettest {

// Runs main-thread work (task continuations and the manager's queue) until `done` holds.
inline bool PumpUntil(const std::function<bool()>& done, SocketManager* socket = nullptr,
                      std::chrono::milliseconds timeout = std::chrono::seconds(5)) {
    const auto until = std::chrono::steady_clock::now() + timeout;
    while (std::chrono::steady_clock::now() < until) {
        engine::MainThread::Drain();
        if (socket != nullptr) socket->Update();
        engine::MainThread::Drain();
        if (done()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return done();
}

template <class T>
bool PumpUntilDone(const engine::Task<T>& task, SocketManager* socket = nullptr,
                   std::chrono::milliseconds timeout = std::chrono::seconds(5)) {
    return PumpUntil([&] { return task.IsCompleted(); }, socket, timeout);
}

// Records every notification of one record type for the codes it registered.
template <class T>
class Recorder : public Quorlo::Common::IDataObserver<T> {
public:
    explicit Recorder(std::vector<int> codes) : codes_(std::move(codes)) {
        for (int code : codes_) Quorlo::Common::DataNotificationManager<T>::GetInstance()->AddObserver(code, this);
    }
    ~Recorder() override {
        for (int code : codes_) Quorlo::Common::DataNotificationManager<T>::GetInstance()->RemoveObserver(code, this);
    }
    void OnMessageReceived(int code, std::shared_ptr<T> data) override {
        calls.push_back({code, std::move(data)});
        if (onMessage) onMessage();
    }
    struct Call {
        int code;
        std::shared_ptr<T> data;
    };
    std::vector<Call> calls;
    std::function<void()> onMessage;

private:
    std::vector<int> codes_;
};

// Connects and pumps until the task is done; true when it completed with true.
inline bool ConnectAndWait(SocketManager& socket, int channel, const std::string& host) {
    auto task = socket.Connect(channel, host);
    return PumpUntilDone(task, &socket) && task.IsCompletedSuccessfully() && task.Result();
}

// A manager connected to a fresh peer.
struct Connected {
    Zelk::Peer::LoopbackPeer peer{0};
    std::unique_ptr<SocketManager> socket = std::make_unique<SocketManager>();

    Connected() {
        socket->customPort = peer.Port();
        ok = ConnectAndWait(*socket, 1, "127.0.0.1") && peer.WaitForConnection();
    }
    bool ok = false;
};

}  // namespace nettest
