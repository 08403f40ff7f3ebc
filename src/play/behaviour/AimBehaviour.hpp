#pragma once
// The local player's attack stick "Aim": pressing starts aiming, dragging turns the aim toward
// the stick, and every release asks the server to use the weapon once. A tap clears the aim at
// once; a dragged aim is held for `waitTime` after the release.

#include <glm/glm.hpp>

#include "engine/Handle.hpp"
#include "engine/Subscription.hpp"
#include "engine/ui/EventHandlers.hpp"
#include "play/behaviour/base/ZelkBehaviourController.hpp"

class Joystick;
class UserController;

namespace Zelk::Scene::Play::Behaviour {

class AimBehaviour : public Base::ZelkBehaviour, public engine::IDragHandler {
public:
    // A release whose stick direction is no longer than this is a tap.
    static constexpr float kTapLength = 0.2f;

    void Enter(Base::ZelkBehaviourController& root, const Base::BehaviourData& data) override;
    void LateTick() override;
    void Exit() override;

    void OnJoystickStartDrag();
    void OnJoystickEndDrag();
    // The stick's drag listener: keeps the last direction that is not zero.
    void OnDrag(engine::PointerEventData& e) override;

    engine::Handle<UserController> userController;
    engine::Handle<Joystick> joystick;
    glm::vec2 lastUpdateDirection{0.0f};
    bool isAiming = false;
    engine::Subscription timer;
    float waitTime = 0.3f;

private:
    engine::Subscription startDrag_;
    engine::Subscription endDrag_;
};

}  // namespace Zelk::Scene::Play::Behaviour
