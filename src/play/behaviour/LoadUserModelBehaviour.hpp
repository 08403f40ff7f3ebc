#pragma once
// Builds a player's model from its equipment; Refresh rebuilds it. The model itself is not built yet: it counts the builds.

#include "play/behaviour/base/ZelkBehaviourController.hpp"

namespace Zelk::Scene::Play::Behaviour {

class LoadUserModelBehaviour : public Base::ZelkBehaviour {
public:
    enum class Data { InitialPosition = 0 };
    void Enter(Base::ZelkBehaviourController&, const Base::BehaviourData&) override { ++builds; }
    void Refresh(const Base::BehaviourData&) override { ++builds; }
    int builds = 0;
};

}  // namespace Zelk::Scene::Play::Behaviour
