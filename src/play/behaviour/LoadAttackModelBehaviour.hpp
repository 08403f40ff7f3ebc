#pragma once
// An attack's projectile model (ranged attacks with a projectile resource only), destroyed when
// the attack ends; it also gives the attack its hit, LoadHitModelBehaviour.
//
//   attack.AddBehaviour<LoadAttackModelBehaviour>({attackType});   // the type may be null (unknown)

#include <memory>

#include "engine/Handle.hpp"
#include "network/metadata/AttackType.hpp"
#include "play/behaviour/base/ZelkBehaviourController.hpp"

class AttackController;

namespace Zelk::Scene::Play::Behaviour {

class LoadAttackModelBehaviour : public Base::ZelkBehaviour {
public:
    enum class Data { AttackType = 0 };
    using AttackTypePtr = std::shared_ptr<Zelk::Network::MetaData::AttackType>;

    void Enter(Base::ZelkBehaviourController& root, const Base::BehaviourData& data) override;
    void Exit() override;

    engine::Handle<AttackController> attackController;
    AttackTypePtr attackType;
    engine::Handle<engine::GameObject> modelObject;
};

}  // namespace Zelk::Scene::Play::Behaviour
