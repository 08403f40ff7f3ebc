#pragma once
// The local player's interaction search.

#include "play/behaviour/base/ZelkBehaviourController.hpp"

namespace Zelk::Scene::Play::Behaviour {

class SearchBehaviour : public Base::ZelkBehaviour {
public:
};

}  // namespace Zelk::Scene::Play::Behaviour
