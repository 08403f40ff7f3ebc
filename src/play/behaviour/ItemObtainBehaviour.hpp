#pragma once
// A picked-up item's flight to the player who took it: 1 s on a smoothstep curve toward the
// player's current position, then it stays on the player until the leave push removes it.

#include <memory>

#include <glm/glm.hpp>

#include "engine/Handle.hpp"
#include "network/records/rpg/ObtainFieldItemData.hpp"
#include "play/behaviour/base/ZelkBehaviourController.hpp"

class ItemController;
class RoomMemberController;

namespace Zelk::Scene::Play::Behaviour {

class ItemObtainBehaviour : public Base::ZelkBehaviour {
public:
    enum class Data { ObtainFieldItemData = 0 };
    static constexpr float kFlightSeconds = 1;

    void Enter(Base::ZelkBehaviourController& root, const Base::BehaviourData& data) override;
    void Tick() override;

    int GetUserGameIndex() const { return obtainFieldItemData ? obtainFieldItemData->userGameIndex : -1; }

private:
    engine::Handle<ItemController> itemController;
    std::shared_ptr<Rpg::Network::Data::ObtainFieldItemData> obtainFieldItemData;
    engine::Handle<RoomMemberController> user;
    glm::vec3 initialPosition{0.0f};
    float dt = 0;
};

}  // namespace Zelk::Scene::Play::Behaviour
