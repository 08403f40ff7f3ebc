#pragma once
// Turns a player's parts toward its aim in the late step.

#include "play/behaviour/base/ZelkBehaviourController.hpp"

namespace Zelk::Scene::Play::Behaviour {

class PartsRotateBehaviour : public Base::ZelkBehaviour {
public:
};

}  // namespace Zelk::Scene::Play::Behaviour
