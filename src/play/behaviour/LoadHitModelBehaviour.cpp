/*
 * Waits unseen while the attack lives and plays its ending on removal. Enter only notes the
 * object, controller and type; Exit then takes charge of destroying the object, at once when there
 * is no effect to show, otherwise after the effect's duration.
 */
#include "play/behaviour/LoadHitModelBehaviour.hpp"

#include <spdlog/spdlog.h>

#include "app/SoundController.hpp"
#include "engine/Resources.hpp"
#include "engine/render/ParticleEmitter.hpp"
#include "engine/world/Transform.hpp"
#include "play/member/AttackController.hpp"
#include "play/visual/EffectTemplates.hpp"

namespace Zelk::Scene::Play::Behaviour {

void LoadHitModelBehaviour::Enter(Base::ZelkBehaviourController& root, const Base::BehaviourData& data) {
    root_ = &root.gameObject();
    attackController = dynamic_cast<AttackController*>(&root);
    if (const auto* type = Base::DataAt<AttackTypePtr>(data, Data::AttackType, "LoadHitModelBehaviour")) attackType = *type;
}

void LoadHitModelBehaviour::Exit() {
    engine::GameObject* object = root_.Get();
    // Nothing to show for an attack that goes with its scene.
    if (object == nullptr || object->IsDestroying()) return;
    AttackController* attack = attackController.Get();
    const glm::vec3 at = engine::Transform::Of(*object).Position();
    if (!attackType) {
        engine::Destroy(*object);
        return;
    }
    // Played before the effect is looked up, so an attack without a vanishing effect is still
    // heard.
    if (auto* sound = SoundController::Instance()) sound->PlaySFXByDistance(attackType->hitSoundResource, {at.x, at.y, at.z});
    if (attackType->disappearResource.empty()) {
        engine::Destroy(*object);
        return;
    }
    // Without a controller the effect hangs directly on the attack's object.
    engine::GameObject* effect = engine::Resources::Instantiate(std::string(Visual::kHitFolder) + attackType->disappearResource,
                                                                attack ? attack->ModelRoot() : object);
    if (effect == nullptr) {
        engine::Destroy(*object);
        return;
    }
    engine::Transform::Of(*effect).SetPosition(at);
    auto* system = effect->GetComponentInChildren<engine::ParticleEmitter>(true);
    auto& place = engine::Transform::Of(*object);
    glm::vec3 euler = place.LocalEulerAngles();
    // Half a turn is taken off and the particles are mirrored instead, so the effect is not shown
    // upside down: z 200 becomes 20 with flipX set, while z 90 stays as it is.
    if (FliesLeft(euler.z)) {
        euler.z -= 180;
        place.SetLocalEulerAngles(euler);
        // The first renderer and the first system are one component here.
        if (system != nullptr) {
            system->flipX = true;
            system->flipRotation = 1;
        }
    }
    // The delay keeps the object for as long as the particles run; an effect without a particle
    // system gives a delay of 0.
    engine::Destroy(*object, system != nullptr ? system->duration : 0.0);
}

}  // namespace Zelk::Scene::Play::Behaviour
