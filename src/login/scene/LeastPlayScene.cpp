/*
 * Asks the server to enter the world and takes the loading cover away when the room answer arrives
 * or the connection is gone. Start sends the request, OnMessageReceived handles the answer, and
 * Update watches the connection for as long as covered_ is set.
 */
#include "login/scene/LeastPlayScene.hpp"

#include <spdlog/spdlog.h>

#include "engine/Engine.hpp"
#include "foundation/DataNotificationManager.hpp"
#include "network/SocketManager.hpp"
#include "ui/system/SystemUIController.hpp"

namespace Zelk::Scene::Play {

using Hub = Quorlo::Common::DataNotificationManager<Zelk::Network::Data::ZelkRoomDetailData>;

engine::Task<void> LeastPlayScene::Start() {
    engine::Engine::SetTargetFrameRate(kFrameRate);
    // Observing comes before the request so that a quick answer finds its observer.
    Hub::GetInstance()->AddObserver(kRoomEnter, this);
    auto* socket = SocketManager::Instance();
    if (socket == nullptr || !socket->IsConnected()) {
        spdlog::error("The play scene has no connection to enter the world with");
        // Nothing is hidden here; the next Update sees the missing connection and removes the
        // cover.
        co_return;
    }
    socket->Request(RPGRequestCode::REQUEST_CODE_WORLD_ENTER);
    co_return;
}

void LeastPlayScene::Update() {
    if (!covered_) return;
    auto* socket = SocketManager::Instance();
    if (socket == nullptr || !socket->IsConnected()) HideLoading();
}

void LeastPlayScene::HideLoading() {
    covered_ = false;
    if (auto* system = Zelk::Common::Controller::SystemUIController::Instance()) system->ShowLoading(false);
}

// The hub was given a plain `this`, so it has to be removed before the object goes.
void LeastPlayScene::OnDestroy() { Hub::GetInstance()->RemoveObserver(kRoomEnter, this); }

void LeastPlayScene::OnMessageReceived(int code, std::shared_ptr<Zelk::Network::Data::ZelkRoomDetailData> data) {
    if (code != kRoomEnter || !data) return;
    if (roomNameText) roomNameText->SetText(data->mapName.empty() ? data->roomName : data->mapName);
    HideLoading();
}

}  // namespace Zelk::Scene::Play
