/*
 * Puts a ranged attack's projectile under the attack's model root and passes the attack type on to
 * LoadHitModelBehaviour. Exit removes only the projectile; the attack's own object is left to that
 * second behaviour.
 */
#include "play/behaviour/LoadAttackModelBehaviour.hpp"

#include <spdlog/spdlog.h>

#include "engine/Resources.hpp"
#include "play/behaviour/LoadHitModelBehaviour.hpp"
#include "play/member/AttackController.hpp"
#include "play/visual/EffectTemplates.hpp"

namespace Zelk::Scene::Play::Behaviour {

void LoadAttackModelBehaviour::Enter(Base::ZelkBehaviourController& root, const Base::BehaviourData& data) {
    auto* attack = dynamic_cast<AttackController*>(&root);
    if (attack == nullptr) return;
    attackController = attack;
    if (const auto* type = Base::DataAt<AttackTypePtr>(data, Data::AttackType, "LoadAttackModelBehaviour")) attackType = *type;
    // The cast also gives null for a null type, so an unknown attack simply has no projectile.
    auto ranged = std::dynamic_pointer_cast<Zelk::Network::MetaData::AttackTypeRanged>(attackType);
    if (ranged && !ranged->rangedResource.empty()) {
        modelObject = engine::Resources::Instantiate(std::string(Visual::kProjectileFolder) + ranged->rangedResource, attack->ModelRoot());
    }
    // Added even with a null type, because its Exit is what destroys the attack's object.
    attack->AddBehaviour<LoadHitModelBehaviour>({attackType});
}

void LoadAttackModelBehaviour::Exit() {
    if (auto* model = modelObject.Get()) engine::Destroy(*model);
}

}  // namespace Zelk::Scene::Play::Behaviour
