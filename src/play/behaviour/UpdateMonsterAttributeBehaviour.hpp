#pragma once
// Applies a monster's attribute pushes.

#include "play/behaviour/base/ZelkBehaviourController.hpp"

namespace Zelk::Scene::Play::Behaviour {

class UpdateMonsterAttributeBehaviour : public Base::ZelkBehaviour {
public:
    enum class Data { UpdateAttributeData = 0 };
    void Refresh(const Base::BehaviourData&) override { ++updates; }
    int updates = 0;
};

}  // namespace Zelk::Scene::Play::Behaviour
