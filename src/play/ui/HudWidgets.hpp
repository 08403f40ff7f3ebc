#pragma once
// The play HUD's own widgets at the lower right: the interact button and the auto-attack
// toggle, wired into the HUD controller before it wakes. Also registers
// the templates the controller makes on first use.

#include "engine/GameObject.hpp"

namespace Zelk::Scene::Play::Controller {
class PlaySceneUIController;
}

namespace Zelk::Scene::Play::UI {

void RegisterHudTemplates();
void BuildHudWidgets(engine::GameObject& hud, Controller::PlaySceneUIController& controller);

}  // namespace Zelk::Scene::Play::UI
