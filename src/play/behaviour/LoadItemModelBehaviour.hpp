#pragma once
// Places a field item: at the monster that dropped it, flying to its spot from there, when
// that monster is in the room; else right at its spot.

#include "play/behaviour/base/ZelkBehaviourController.hpp"

namespace Zelk::Scene::Play::Behaviour {

class LoadItemModelBehaviour : public Base::ZelkBehaviour {
public:
    void Enter(Base::ZelkBehaviourController& root, const Base::BehaviourData& data) override;
};

}  // namespace Zelk::Scene::Play::Behaviour
