#pragma once
// A connection to the loopback peer for the meta-data and text tests, with a pump that
// hands answers to the main thread until a condition holds (generous limit).

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/MainThread.hpp"
#include "network/SocketManager.hpp"
#include "peer/LoopbackPeer.hpp"

namespace MetaDataTestSupport {

class PeerConnection {
public:
    PeerConnection() {
        engine::MainThread::ClearForTests();
        socket.customPort = peer.Port();
    }
    ~PeerConnection() {
        auto disconnect = socket.Disconnect();
        Pump([&] { return disconnect.IsCompleted(); });
    }

    // Connects; false when the connection did not come up.
    bool Connect() {
        auto connect = socket.Connect(1, "127.0.0.1");
        return Pump([&] { return connect.IsCompleted(); }) && connect.Result();
    }

    template <class Done>
    bool Pump(Done done, std::chrono::seconds limit = std::chrono::seconds(20)) {
        const auto deadline = std::chrono::steady_clock::now() + limit;
        while (!done() && std::chrono::steady_clock::now() < deadline) {
            socket.Update();
            engine::MainThread::Drain();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return done();
    }

    Zelk::Peer::LoopbackPeer peer{0};
    SocketManager socket;
};

}  // namespace MetaDataTestSupport
