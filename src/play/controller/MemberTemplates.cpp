/*
 * Registers the root templates for the members of the play scene. Four kinds share one shape, a
 * controller and a modelRoot child made by WithModelRoot, while the user's root and the plates
 * come from their own functions.
 */
#include "play/controller/MemberTemplates.hpp"

#include "engine/GameObject.hpp"
#include "engine/Resources.hpp"
#include "engine/world/BoxCollider.hpp"
#include "play/member/AttackController.hpp"
#include "play/member/ItemController.hpp"
#include "play/member/MonsterController.hpp"
#include "play/member/ObjectController.hpp"
#include "play/character/CharacterTemplates.hpp"
#include "play/ui/PlateTemplates.hpp"

namespace Zelk::Scene::Play {

namespace {

// T must be a component with a modelRoot that accepts an object pointer. The child is made on each
// call, so every root built holds its own.
template <class T>
T& WithModelRoot(engine::GameObject& root) {
    auto& member = root.AddComponent<T>();
    member.modelRoot = &engine::GameObject::Create("modelRoot", &root);
    return member;
}

}  // namespace

void RegisterMemberTemplates() {
    RegisterUserRootTemplate();
    UI::RegisterPlateTemplates();
    engine::Resources::RegisterTemplate(kMonsterRoot, [](engine::GameObject& root) { WithModelRoot<MonsterController>(root); });
    engine::Resources::RegisterTemplate(kObjectRoot, [](engine::GameObject& root) { WithModelRoot<ObjectController>(root); });
    engine::Resources::RegisterTemplate(kItemRoot, [](engine::GameObject& root) { WithModelRoot<ItemController>(root); });
    engine::Resources::RegisterTemplate(kAttackRoot, [](engine::GameObject& root) { WithModelRoot<AttackController>(root); });
}

}  // namespace Zelk::Scene::Play
