#pragma once
// Loads a monster's model from its meta-data type, then removes itself. A type that cannot
// be found is logged and means no model.

#include "play/behaviour/base/ZelkBehaviourController.hpp"

namespace Zelk::Scene::Play::Behaviour {

class LoadMonsterModelBehaviour : public Base::ZelkBehaviour {
public:
    enum class Data { InitialPosition = 0 };
    void Enter(Base::ZelkBehaviourController& root, const Base::BehaviourData& data) override;
};

}  // namespace Zelk::Scene::Play::Behaviour
