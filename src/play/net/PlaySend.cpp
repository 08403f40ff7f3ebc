/*
 * Sends play scene requests without reporting a result to the caller. Each overload first offers
 * the request to the test sink and returns if one is set; otherwise it goes through Guarded, which
 * finds the socket and turns failures into log lines. The sink is the only state, shared by all
 * overloads.
 */
#include "play/net/PlaySend.hpp"

#include <exception>

#include <spdlog/spdlog.h>

#include "engine/GameObject.hpp"
#include "network/SocketManager.hpp"

namespace Zelk::Scene::Play {

namespace {

// Created on first use; an empty function means requests go to the real connection.
PlaySend::Sink& TestSink() {
    static PlaySend::Sink sink;
    return sink;
}

// The socket is looked up for every request, so none is held between calls. Only exceptions
// derived from std::exception are caught here.
template <class Fn>
void Guarded(int32_t code, Fn&& send) {
    auto* socket = engine::FindFirstObjectOfType<::SocketManager>();
    if (socket == nullptr) {
        spdlog::warn("[PlayScene] request {} not sent: no connection", code);
        return;
    }
    try {
        send(*socket);
    } catch (const std::exception& e) {
        spdlog::error("[PlayScene] request {} not sent: {}", code, e.what());
    }
}

}  // namespace

void PlaySend::SetSinkForTests(Sink sink) { TestSink() = std::move(sink); }

void PlaySend::Send(RPGRequestCode code) {
    const auto c = static_cast<int32_t>(code);
    // The sink is asked before any socket lookup, so a test needs no connection.
    if (TestSink()) return TestSink()(Sent{c, {}, {}, {}});
    Guarded(c, [&](::SocketManager& socket) { socket.Request(code); });
}

void PlaySend::Send(RPGRequestCode code, const std::vector<int32_t>& ints) {
    const auto c = static_cast<int32_t>(code);
    // The sink gets the plain integers in `ints`; request objects are built only for the real
    // connection, so `objects` stays empty here.
    if (TestSink()) return TestSink()(Sent{c, ints, {}, {}});
    std::vector<Zelk::Network::RequestObject> objects;
    objects.reserve(ints.size());
    for (int32_t v : ints) objects.emplace_back(v);
    Guarded(c, [&](::SocketManager& socket) { socket.Request(code, objects); });
}

void PlaySend::Send(QuorloRequestCode code, const std::string& text) {
    const auto c = static_cast<int32_t>(code);
    if (TestSink()) return TestSink()(Sent{c, {}, text, {}});
    Guarded(c, [&](::SocketManager& socket) { socket.Request(code, std::string_view(text)); });
}

void PlaySend::SendObjects(RPGRequestCode code, const std::vector<Zelk::Network::RequestObject>& objects) {
    const auto c = static_cast<int32_t>(code);
    if (TestSink()) return TestSink()(Sent{c, {}, {}, objects});
    Guarded(c, [&](::SocketManager& socket) { socket.Request(code, objects); });
}

void PlaySend::SendObjects(ZelkRequestCode code, const std::vector<Zelk::Network::RequestObject>& objects) {
    const auto c = static_cast<int32_t>(code);
    if (TestSink()) return TestSink()(Sent{c, {}, {}, objects});
    Guarded(c, [&](::SocketManager& socket) { socket.Request(code, objects); });
}

void PlaySend::Send(ZelkRequestCode code) {
    const auto c = static_cast<int32_t>(code);
    if (TestSink()) return TestSink()(Sent{c, {}, {}, {}});
    Guarded(c, [&](::SocketManager& socket) { socket.Request(code); });
}

}  // namespace Zelk::Scene::Play
