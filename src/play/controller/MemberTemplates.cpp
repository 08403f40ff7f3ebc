#include "play/controller/MemberTemplates.hpp"

#include "engine/GameObject.hpp"
#include "engine/Resources.hpp"
#include "engine/world/BoxCollider.hpp"
#include "play/member/AttackController.hpp"
#include "play/member/ItemController.hpp"
#include "play/member/MonsterController.hpp"
#include "play/member/ObjectController.hpp"
#include "play/member/UserController.hpp"

namespace Zelk::Scene::Play {

namespace {

template <class T>
T& WithModelRoot(engine::GameObject& root) {
    auto& member = root.AddComponent<T>();
    member.modelRoot = &engine::GameObject::Create("modelRoot", &root);
    return member;
}

}  // namespace

void RegisterMemberTemplates() {
    engine::Resources::RegisterTemplate(kUserRoot, [](engine::GameObject& root) {
        WithModelRoot<UserController>(root);
        // What the touch ray finds a player by.
        auto& box = root.AddComponent<engine::BoxCollider>();
        box.center = {0, 0.75f, 0};
        box.size = {1, 1.5f, 1};
        engine::GameObject::Create("FXRoot", &root);
        engine::GameObject::Create("Foot", &root);
    });
    engine::Resources::RegisterTemplate(kMonsterRoot, [](engine::GameObject& root) { WithModelRoot<MonsterController>(root); });
    engine::Resources::RegisterTemplate(kObjectRoot, [](engine::GameObject& root) { WithModelRoot<ObjectController>(root); });
    engine::Resources::RegisterTemplate(kItemRoot, [](engine::GameObject& root) { WithModelRoot<ItemController>(root); });
    engine::Resources::RegisterTemplate(kAttackRoot, [](engine::GameObject& root) { WithModelRoot<AttackController>(root); });
}

}  // namespace Zelk::Scene::Play
