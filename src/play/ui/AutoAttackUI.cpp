/*
 * Start takes the switch's first state from the session and wires the button. Clicks report the
 * new state to the HUD controller, while the animation object is switched separately through
 * AnimationObjectActive.
 */
#include "play/ui/AutoAttackUI.hpp"

#include "login/session/SessionManager.hpp"
#include "play/controller/PlaySceneUIController.hpp"

namespace Zelk::Scene::Play::UI {

engine::Task<void> AutoAttackUI::Start() {
    active = SessionManager::Instance()->AutoAttackActive();
    if (auto* button = autoAttackActiveBtn.Get()) {
        Bind(button->onClick.AddListener([this] {
            // The local flag flips even when there is no HUD controller to tell.
            active = !active;
            if (auto* hud = Controller::PlaySceneUIController::Instance()) hud->AutoAttackOnOff(active);
        }));
    }
    return {};
}

void AutoAttackUI::AnimationObjectActive(bool value) {
    if (auto* shown = animationObject.Get()) shown->SetActive(value);
}

}  // namespace Zelk::Scene::Play::UI
