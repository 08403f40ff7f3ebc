#pragma once
// The play scene's entry until the play scene itself is built: it fixes the frame rate at 60,
// sends the world-enter request 100000, and on the room-enter answer 10001 shows the room's name
// and hides the loading cover. A connection lost before that also hides the cover, so the
// lost-connection notice can be answered.
#include "engine/Component.hpp"
#include "engine/Handle.hpp"
#include "engine/ui/Text.hpp"
#include "foundation/IDataObserver.hpp"
#include "network/records/zelk/ZelkRoomDetailData.hpp"

namespace Zelk::Scene::Play {

class LeastPlayScene : public engine::Component,
                       public Quorlo::Common::IDataObserver<Zelk::Network::Data::ZelkRoomDetailData> {
public:
    static constexpr int kFrameRate = 60;
    static constexpr int kRoomEnter = 10001;

    engine::Handle<engine::Text> roomNameText;

    void OnMessageReceived(int code, std::shared_ptr<Zelk::Network::Data::ZelkRoomDetailData> data) override;

protected:
    engine::Task<void> Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void HideLoading();
    bool covered_ = true;
};

}  // namespace Zelk::Scene::Play
