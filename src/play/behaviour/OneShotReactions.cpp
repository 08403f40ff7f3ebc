// The one-shot reactions of a skill use and of an action: each plays once in its Enter and
// removes itself.
#include "play/behaviour/ActionBehaviour.hpp"
#include "play/behaviour/SkillBehaviour.hpp"

#include <spdlog/spdlog.h>

#include "app/SoundController.hpp"
#include "engine/GameObject.hpp"
#include "foundation/extension/UnityExtension.hpp"
#include "network/metadata/SkillType.hpp"
#include "network/metadata/ZelkExtension.hpp"
#include "play/behaviour/AutoAttackBehaviour.hpp"
#include "play/controller/WorldPlayerSyncController.hpp"
#include "play/member/MonsterController.hpp"
#include "play/member/UserController.hpp"

namespace Zelk::Scene::Play::Behaviour {

namespace {

// Where a sound of the member plays.
engine::Vector3 At(const RoomMemberController& member) {
    const glm::vec3 p = member.Position();
    return {p.x, p.y, p.z};
}

}  // namespace

// The sound and the hold on auto attack are independent: an unknown skill type is logged and stays
// silent, yet still stops the local player's auto attack.
void SkillBehaviour::Enter(Base::ZelkBehaviourController& root, const Base::BehaviourData& data) {
    auto* user = dynamic_cast<UserController*>(&root);
    userController = user;
    const auto* record = Base::DataAt<std::shared_ptr<Rpg::Network::Data::SkillUseData>>(data, Data::SkillUseData, "SkillBehaviour");
    // DataAt gives null for a missing or wrongly typed entry, and the shared pointer it finds may
    // itself be null, so both are tested before the record is kept.
    if (user != nullptr && record != nullptr && *record) {
        skilluseData = *record;
        auto type = Zelk::Common::Extension::ZelkExtension::ToSkillType(skilluseData->skillTypeId);
        if (!type) spdlog::warn("[SkillBehaviour] unknown skill type {}", skilluseData->skillTypeId);
        auto* sound = engine::FindFirstObjectOfType<SoundController>();
        if (type && sound != nullptr) sound->PlaySFXByDistance(type->skillSoundResource, At(*user));
        // The local player waits for the server's skill-available (or skill-fail) push.
        auto* room = Controller::WorldPlayerSyncController::Instance();
        if (room != nullptr && room->IsMyIndex(user->gameIndex)) {
            // Clears the flag only on an AutoAttackBehaviour that is already attached; none is
            // added here.
            if (auto autoAttack = user->GetBehaviour<AutoAttackBehaviour>()) autoAttack->isSkillAvailable = false;
        }
    }
    // Runs on every path, also after bad data: an instance left in the list would make the next
    // AddBehaviour return it without calling Enter. AddBehaviour's own shared pointer keeps this
    // object alive until Enter returns.
    root.RemoveBehaviour(*this);
}

// The action type supplies an animation trigger and a sound, and either can go without the other:
// an empty trigger skips only the animation, a missing SoundController only the sound.
void ActionBehaviour::Enter(Base::ZelkBehaviourController& root, const Base::BehaviourData& data) {
    auto* character = dynamic_cast<CharacterController*>(&root);
    characterController = character;
    const auto* record = Base::DataAt<std::shared_ptr<Rpg::Network::Data::ActionData>>(data, Data::ActionData, "ActionBehaviour");
    if (character != nullptr && record != nullptr && *record) {
        attackActionData = *record;
        actionType = Zelk::Common::Extension::ZelkExtension::ToActionType(attackActionData->actionTypeId);
        if (!actionType) {
            spdlog::warn("[ActionBehaviour] unknown action type {}", attackActionData->actionTypeId);
        } else {
            const std::string& trigger = actionType->actionAnimation;
            if (!trigger.empty()) {
                if (auto* user = dynamic_cast<UserController*>(character)) {
                    user->SetTrigger(trigger);
                } else if (dynamic_cast<MonsterController*>(character) != nullptr) {
                    auto* animator = character->Animator();
                    // A monster's animator is asked for the parameter first; without it the
                    // trigger is skipped and the sound still plays. A character that is neither
                    // player nor monster gets no trigger.
                    if (animator != nullptr && Zelk::Common::Extension::UnityExtension::HasParameter(*animator, trigger)) {
                        animator->SetTrigger(trigger);
                    }
                }
            }
            if (auto* sound = engine::FindFirstObjectOfType<SoundController>()) {
                sound->PlaySFXByDistance(actionType->actionSound, At(*character));
            }
        }
    }
    // Last and unconditional, as for a skill, so the next action enters a fresh instance.
    root.RemoveBehaviour(*this);
}

}  // namespace Zelk::Scene::Play::Behaviour
