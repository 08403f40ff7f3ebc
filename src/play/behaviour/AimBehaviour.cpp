/*
 * Turns stick events into the user's aim. Enter subscribes to the stick, the drag handlers update
 * isAiming and the last direction, and LateTick copies that state to the user. A release also
 * starts the timer that ends aiming, and Exit undoes the subscriptions.
 */
#include "play/behaviour/AimBehaviour.hpp"

#include <spdlog/spdlog.h>

#include "engine/Timer.hpp"
#include "network/ZelkRequestCode.hpp"
#include "play/controller/PlaySceneUIController.hpp"
#include "play/input/Joystick.hpp"
#include "play/input/UIInputComponent.hpp"
#include "play/member/UserController.hpp"
#include "play/net/PlaySend.hpp"

namespace Zelk::Scene::Play::Behaviour {

namespace {
// Compared with squared lengths, so it stands for a length of 1e-5.
constexpr float kTiny = 1e-10f;
}

void AimBehaviour::Enter(Base::ZelkBehaviourController& root, const Base::BehaviourData& /*data*/) {
    // Null when the root is not a UserController; LateTick then does nothing.
    userController = dynamic_cast<UserController*>(&root);
    joystick = UIInputComponent::Joystick("Aim");
    auto* stick = joystick.Get();
    if (stick == nullptr) {
        spdlog::warn("[AimBehaviour] there is no \"Aim\" stick; aiming stays off");
        return;
    }
    // The callbacks capture this, so Exit must dispose of them before the behaviour goes away.
    startDrag_ = stick->OnStartDrag.Add([this] { OnJoystickStartDrag(); });
    endDrag_ = stick->OnEndDrag.Add([this] { OnJoystickEndDrag(); });
    stick->onDrageListener = this;
}

void AimBehaviour::Exit() {
    startDrag_.Dispose();
    endDrag_.Dispose();
    // Cleared only if still ours, so another listener set meanwhile is kept.
    if (auto* stick = joystick.Get(); stick != nullptr && stick->onDrageListener == this) stick->onDrageListener = nullptr;
    timer.Dispose();
}

void AimBehaviour::OnJoystickStartDrag() {
    isAiming = true;
    if (auto* hud = Controller::PlaySceneUIController::Instance()) hud->Aim();
}

void AimBehaviour::OnDrag(engine::PointerEventData& /*e*/) {
    auto* stick = joystick.Get();
    if (stick == nullptr) return;
    const glm::vec2 direction = stick->Direction();
    // Near-zero directions are skipped, so a stick passing its centre keeps the previous aim.
    if (glm::dot(direction, direction) >= kTiny) lastUpdateDirection = direction;
}

void AimBehaviour::LateTick() {
    auto* user = userController.Get();
    if (user == nullptr) return;
    if (isAiming) {
        user->aimDirection = glm::vec3(lastUpdateDirection, 0.0f);
        // The user also faces the aim, and keeps that facing after aiming ends.
        if (glm::dot(user->aimDirection, user->aimDirection) >= kTiny) user->movingDirection = user->aimDirection;
    } else {
        user->aimDirection = glm::vec3(0.0f);
        lastUpdateDirection = glm::vec2(0.0f);
    }
}

void AimBehaviour::OnJoystickEndDrag() {
    auto* stick = joystick.Get();
    auto* user = userController.Get();
    // For example, (0.1, 0.1) has length 0.14 and counts as a tap, while (0.3, 0) does not.
    if (stick != nullptr && glm::length(stick->Direction()) <= kTapLength) {
        isAiming = false;
        if (user != nullptr) user->aimDirection = glm::vec3(0.0f);
    }
    // Replaces any pending timer, so a second release restarts the wait.
    timer.Dispose();
    if (user != nullptr) {
        // Seconds to milliseconds: 0.3 becomes about 300.
        timer = engine::Timer::Once(static_cast<double>(waitTime) * 1000.0, [this] { isAiming = false; });
        timer.AddTo(user->gameObject());
    } else {
        isAiming = false;
    }
    PlaySend::Send(ZelkRequestCode::REQUEST_CODE_WEAPON_USE);
}

}  // namespace Zelk::Scene::Play::Behaviour
