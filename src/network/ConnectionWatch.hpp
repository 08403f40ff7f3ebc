#pragma once
// The watches the connection keeps on the main thread:
// - reachability: a toast when the device loses its network (again after each return);
// - keep-alive: the request TELLTIME (16) at once and every 5 s while connected; a send that
//   fails at once drops the connected flag;
// - lost connection: when the connected flag drops without a requested disconnect, the open
//   screens close and a notice opens whose confirmation loads the login scene. The first such
//   drop (the not-yet-connected state at start) is ignored.
// It lives on the SocketManager's object, added when that object is made:
//
//   auto& socket = object.AddComponent<SocketManager>();
//   ConnectionWatch::AttachTo(socket);

#include <optional>

#include "engine/Handle.hpp"
#include "engine/Subscription.hpp"
#include "engine/platform/Reachability.hpp"
#include "network/SocketManager.hpp"

namespace Zelk::Network {

class ConnectionWatch : public engine::Component {
public:
    static constexpr double kKeepAlivePeriodMs = 5000;
    static constexpr const char* kNotReachableTerm = "Message/network_error_not_reachable";

    // The watched connection; empty: the SocketManager on the same object.
    engine::Handle<SocketManager> socket;

    static ConnectionWatch& AttachTo(SocketManager& socketManager);

    // One keep-alive step.
    void Poll();
    // Lost-connection notices opened so far.
    int NoticeCount() const { return notices_; }
    // Closes the open screens and opens the notice whose confirmation loads the login scene;
    // also for a road that disconnected on purpose and could not reconnect.
    engine::Task<void> ShowLostConnectionNotice();

protected:
    void Awake() override;
    void Update() override;

private:
    std::optional<engine::NetworkReachability> lastReachability_;
    std::optional<bool> lastConnected_;
    bool firstDropSeen_ = false;
    int notices_ = 0;
    engine::Subscription keepAlive_;
};

}  // namespace Zelk::Network
