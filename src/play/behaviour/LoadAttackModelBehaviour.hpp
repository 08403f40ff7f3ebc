#pragma once
// Loads an attack's model from its meta-data type.

#include "play/behaviour/base/ZelkBehaviourController.hpp"

namespace Zelk::Scene::Play::Behaviour {

class LoadAttackModelBehaviour : public Base::ZelkBehaviour {
public:
    enum class Data { AttackType = 0 };
};

}  // namespace Zelk::Scene::Play::Behaviour
