#pragma once
// An attack's hit: when it ends (its attack leaves the room) the hit plays and the attack's
// object ends.

#include "engine/GameObject.hpp"
#include "play/behaviour/base/ZelkBehaviourController.hpp"

namespace Zelk::Scene::Play::Behaviour {

class LoadHitModelBehaviour : public Base::ZelkBehaviour {
public:
    enum class Data { AttackType = 0 };
    void Enter(Base::ZelkBehaviourController& root, const Base::BehaviourData&) override { root_ = &root.gameObject(); }
    void Exit() override {
        if (auto* object = root_.Get()) engine::Destroy(*object);
    }

private:
    engine::Handle<engine::GameObject> root_;
};

}  // namespace Zelk::Scene::Play::Behaviour
