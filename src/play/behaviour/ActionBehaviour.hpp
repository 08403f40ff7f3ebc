#pragma once
// A character's action reaction; plays once, then removes itself.

#include "play/behaviour/base/ZelkBehaviourController.hpp"

namespace Zelk::Scene::Play::Behaviour {

class ActionBehaviour : public Base::ZelkBehaviour {
public:
    enum class Data { ActionData = 0 };
    void Enter(Base::ZelkBehaviourController& root, const Base::BehaviourData&) override { root.RemoveBehaviour(*this); }
};

}  // namespace Zelk::Scene::Play::Behaviour
