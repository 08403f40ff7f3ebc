#pragma once
// Applies a monster's attribute pushes (hp, maximum hp) to its room record and, once it has a
// plate (after its first hit), to the plate's HP fill.

#include "engine/Handle.hpp"
#include "play/behaviour/base/ZelkBehaviourController.hpp"

class MonsterController;

namespace Zelk::Scene::Play::Behaviour {

class UpdateMonsterAttributeBehaviour : public Base::ZelkBehaviour {
public:
    enum class Data { UpdateAttributeData = 0 };
    void Enter(Base::ZelkBehaviourController& root, const Base::BehaviourData& data) override;
    void Refresh(const Base::BehaviourData& data) override;

    engine::Handle<MonsterController> monsterController;
    int updates = 0;
};

}  // namespace Zelk::Scene::Play::Behaviour
