/*
 * Creates a character effect from a path value and places it at the member or at one of a user's
 * pivots. Enter just stores the member, so InstantiateFX returns null until it has run.
 */
#include "play/behaviour/FXLoadBehaviour.hpp"

#include <string>

#include "engine/Resources.hpp"
#include "engine/render/ParticleEmitter.hpp"
#include "engine/world/Transform.hpp"
#include "play/controller/PlayScene.hpp"
#include "play/member/UserController.hpp"
#include "play/visual/EffectTemplates.hpp"

namespace Zelk::Scene::Play::Behaviour {

void FXLoadBehaviour::Enter(Base::ZelkBehaviourController& root, const Base::BehaviourData& /*data*/) {
    characterController = dynamic_cast<RoomMemberController*>(&root);
}

engine::GameObject* FXLoadBehaviour::InstantiateFX(CharacterFXPath path) {
    // Recorded before the checks, so requests that spawn nothing are counted too.
    lastPath = path;
    ++instantiated;
    RoomMemberController* member = characterController.Get();
    if (member == nullptr) return nullptr;
    auto* scene = Controller::PlayScene::Instance();
    engine::GameObject* effect = engine::Resources::Instantiate(
        std::string(Visual::kCharacterFXFolder) + std::string(CharacterFXPathName(path)), scene ? scene->RoomMemberRoot() : nullptr);
    if (effect == nullptr) return nullptr;
    auto& place = engine::Transform::Of(*effect);
    auto* user = dynamic_cast<UserController*>(member);
    // Stays null for a non-user, for other effects and for an unset pivot; the effect is then
    // placed at the member's own position.
    engine::GameObject* pivot = nullptr;
    if (user != nullptr && path == CharacterFXPath::FX_PRF_ST_GetItem) pivot = user->FXPivot.Get();
    if (user != nullptr && path == CharacterFXPath::FX_PRF_C_Move) pivot = user->FootPivot.Get();
    // Parented before it is placed, so the position written next is the final one.
    if (pivot != nullptr && path == CharacterFXPath::FX_PRF_ST_GetItem) effect->SetParent(pivot);
    place.SetPosition(pivot != nullptr ? engine::Transform::Of(*pivot).Position() : member->Position());
    // A member facing left is turned about y, so a nonzero y angle means the emitters must be
    // flipped.
    const bool facesLeft = member->EulerAngles().y != 0;
    for (engine::ParticleEmitter* system : effect->GetComponentsInChildren<engine::ParticleEmitter>(true)) system->flipX = facesLeft;
    return effect;
}

}  // namespace Zelk::Scene::Play::Behaviour
