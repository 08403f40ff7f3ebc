#pragma once
// The local player's aim stick.

#include "play/behaviour/base/ZelkBehaviourController.hpp"

namespace Zelk::Scene::Play::Behaviour {

class AimBehaviour : public Base::ZelkBehaviour {
public:
};

}  // namespace Zelk::Scene::Play::Behaviour
