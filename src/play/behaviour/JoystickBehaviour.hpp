#pragma once
// The local player's movement stick, read every fixed step: its direction and deflection
// become a move request (one of 32 sectors and a speed step), a move-to request along an
// obstacle in the way (sliding), or a stop. The character itself moves only when the server
// pushes it back.

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/Handle.hpp"
#include "engine/Subscription.hpp"
#include "engine/world/Layers.hpp"
#include "foundation/IDataObserver.hpp"
#include "network/records/rpg/StopData.hpp"
#include "play/behaviour/base/ZelkBehaviourController.hpp"

class CharacterController;
class Joystick;

namespace Zelk::Scene::Play::Behaviour {

class JoystickBehaviour : public Base::ZelkBehaviour,
                          public Quorlo::Common::IDataObserver<std::vector<Rpg::Network::Data::StopData>> {
public:
    // The bit of the object layer "Collider".
    static constexpr uint32_t kColliderMask = 1u << engine::Layers::kCollider;

    void Enter(Base::ZelkBehaviourController& root, const Base::BehaviourData& data) override;
    void FixedTick() override;
    void Exit() override;

    void OnJoystickEndDrag();
    void OnMessageReceived(int code, std::shared_ptr<std::vector<Rpg::Network::Data::StopData>> data) override;

    glm::vec2 Direction() const { return direction; }

    uint32_t layerMask = kColliderMask;
    int lastSpeedStep = -1;
    int lastHandleAngle = -1;
    glm::vec2 lastDirection{0.0f};
    bool isSliding = false;
    glm::vec2 direction{0.0f};

private:
    // Shrinks the speed step to what fits before an obstacle, or turns the direction along it.
    void Slide(glm::vec2 position, int& speedStep, float lookAhead);
    void SendSlide(glm::vec2 position, int speedStep);

    engine::Handle<CharacterController> characterController;
    engine::Handle<Joystick> joystick;
    engine::Subscription endDrag_;
};

}  // namespace Zelk::Scene::Play::Behaviour
