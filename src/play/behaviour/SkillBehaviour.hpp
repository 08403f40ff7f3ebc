#pragma once
// A player's skill reaction; plays once, then removes itself.

#include "play/behaviour/base/ZelkBehaviourController.hpp"

namespace Zelk::Scene::Play::Behaviour {

class SkillBehaviour : public Base::ZelkBehaviour {
public:
    enum class Data { SkillUseData = 0 };
    void Enter(Base::ZelkBehaviourController& root, const Base::BehaviourData&) override { root.RemoveBehaviour(*this); }
};

}  // namespace Zelk::Scene::Play::Behaviour
