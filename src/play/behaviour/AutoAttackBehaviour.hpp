#pragma once
// The local player's auto attack.

#include "play/behaviour/base/ZelkBehaviourController.hpp"

namespace Zelk::Scene::Play::Behaviour {

class AutoAttackBehaviour : public Base::ZelkBehaviour {
public:
    bool isSkillAvailable = true;
};

}  // namespace Zelk::Scene::Play::Behaviour
