#pragma once
// Loads an object's model, then removes itself.

#include "play/behaviour/base/ZelkBehaviourController.hpp"

namespace Zelk::Scene::Play::Behaviour {

class LoadObjectModelBehaviour : public Base::ZelkBehaviour {
public:
    void Enter(Base::ZelkBehaviourController& root, const Base::BehaviourData&) override { root.RemoveBehaviour(*this); }
};

}  // namespace Zelk::Scene::Play::Behaviour
