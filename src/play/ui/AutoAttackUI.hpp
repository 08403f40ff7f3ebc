#pragma once
// The play HUD's auto-attack toggle: a click flips the switch through the HUD controller,
// which stores it and shows the new state here.

#include "engine/Component.hpp"
#include "engine/GameObject.hpp"
#include "engine/Handle.hpp"
#include "engine/ui/Button.hpp"

namespace Zelk::Scene::Play::UI {

class AutoAttackUI : public engine::Component {
public:
    engine::Handle<engine::Button> autoAttackActiveBtn;
    engine::Handle<engine::GameObject> animationObject;  // shown while auto attack is on
    bool active = false;

    void AnimationObjectActive(bool value);

protected:
    engine::Task<void> Start() override;
};

}  // namespace Zelk::Scene::Play::UI
