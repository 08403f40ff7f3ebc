#pragma once
// A character's hit reaction.

#include "play/behaviour/base/ZelkBehaviourController.hpp"

namespace Zelk::Scene::Play::Behaviour {

class AttackedBehaviour : public Base::ZelkBehaviour {
public:
    enum class Data { AttackedData = 0 };
    void Enter(Base::ZelkBehaviourController&, const Base::BehaviourData&) override { ++hits; }
    void Refresh(const Base::BehaviourData&) override { ++hits; }
    int hits = 0;
};

}  // namespace Zelk::Scene::Play::Behaviour
