/*
 * Watches one SocketManager from the main thread. A timer sends keep-alive requests and writes the
 * outcome into the socket's connected flag, while Update compares that flag and the network
 * reachability with the last values seen and acts only on changes. A drop that nobody requested
 * leads to the notice that brings the player back to login.
 */
#include "network/ConnectionWatch.hpp"

#include <spdlog/spdlog.h>

#include "app/SceneController.hpp"
#include "engine/GameObject.hpp"
#include "engine/Timer.hpp"
#include "engine/platform/PlatformServices.hpp"
#include "ui/controller/UIController.hpp"
#include "ui/extension/UIExtension.hpp"
#include "ui/modal/ModalUIData.hpp"
#include "ui/system/SystemUIController.hpp"

namespace Zelk::Network {

using Zelk::Common::Controller::SceneController;
using Zelk::Common::Controller::SystemUIController;
using Zelk::Common::Controller::UIController;

ConnectionWatch& ConnectionWatch::AttachTo(SocketManager& socketManager) {
    auto& watch = socketManager.gameObject().GetOrAddComponent<ConnectionWatch>();
    watch.socket = &socketManager;
    return watch;
}

void ConnectionWatch::Awake() {
    // A socket already assigned is kept; otherwise the one on the same object is used.
    if (!socket) socket = gameObject().GetComponent<SocketManager>();
    keepAlive_ = engine::Timer::Every(
        kKeepAlivePeriodMs,
        [this] {
            if (socket && socket->connected) Poll();
        },
        0);
    Bind(keepAlive_);
}

void ConnectionWatch::Poll() {
    if (!socket) return;
    // A negative descriptor means there is no session to send on, so the flag drops without a
    // request being tried.
    if (socket->SessionSocket() < 0) {
        socket->connected = false;
        return;
    }
    try {
        socket->Request(QuorloRequestCode::REQUEST_CODE_TELLTIME);
        socket->connected = true;
    } catch (const SocketError& error) {
        socket->connected = false;
        spdlog::error("ErrorCode: {0} \n{1}", error.CodeName(), error.what());
    }
}

void ConnectionWatch::Update() {
    const auto reachability = engine::PlatformServices::Reachability().Current();
    // The empty optional makes the first frame count as a change, so starting without a network
    // also shows the toast.
    if (!lastReachability_ || *lastReachability_ != reachability) {
        lastReachability_ = reachability;
        if (reachability == engine::NetworkReachability::NotReachable) {
            if (auto* system = SystemUIController::Instance()) system->ShowToast(kNotReachableTerm, {});
        }
    }
    if (!socket) return;
    const bool connected = socket->connected;
    if (lastConnected_ && *lastConnected_ == connected) return;
    // Stored before the tests below, so a requested disconnect is used up here and is not reported
    // in a later frame.
    lastConnected_ = connected;
    if (connected || socket->forceDisconnect) return;
    if (!firstDropSeen_) {
        firstDropSeen_ = true;
        return;
    }
    engine::FireAndForget(ShowLostConnectionNotice(), "the lost-connection notice");
}

engine::Task<void> ConnectionWatch::ShowLostConnectionNotice() {
    // Counted before the first wait, so NoticeCount already includes a notice whose screens are
    // still closing.
    ++notices_;
    if (auto* ui = UIController::Instance()) {
        auto closing = ui->CloseAll();
        co_await closing;
    }
    auto data = std::make_shared<Zelk::ModalUIData>();
    data->titleData = Zelk::LocalizationData("UI/common_notice", {});
    data->contentsFieldData = Zelk::LocalizationData("Message/server_disconnected_alarm", {});
    data->confirmData = Zelk::LocalizationData("UI/common_confirm", {});
    data->isOnlyConfirm = true;
    data->isBGOnClickCallbackConfirm = true;
    data->confirmCallback = [](Zelk::ConfirmSource done) {
        SceneController::Instance()->Load(Zelk::Common::Data::SceneType::Login);
        done.TrySetResult(true);
    };
    auto opening = Zelk::Common::Extension::UIExtension::Open(data);
    co_await opening;
}

}  // namespace Zelk::Network
