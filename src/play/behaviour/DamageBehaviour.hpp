#pragma once
// A character's damage numbers.

#include "play/behaviour/base/ZelkBehaviourController.hpp"

namespace Zelk::Scene::Play::Behaviour {

class DamageBehaviour : public Base::ZelkBehaviour {
public:
    enum class Data { DamageData = 0 };
    void Enter(Base::ZelkBehaviourController&, const Base::BehaviourData&) override { ++shown; }
    void Refresh(const Base::BehaviourData&) override { ++shown; }
    int shown = 0;
};

}  // namespace Zelk::Scene::Play::Behaviour
