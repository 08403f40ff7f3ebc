// The attribute pushes of players and monsters.
#include <memory>

#include "network/records/rpg/UpdateAttributeData.hpp"
#include "play/behaviour/LoadUserModelBehaviour.hpp"
#include "play/behaviour/UpdateMonsterAttributeBehaviour.hpp"
#include "play/behaviour/UpdateUserAttributeBehaviour.hpp"
#include "play/member/MonsterController.hpp"
#include "play/member/UserController.hpp"
#include "play/ui/CharacterHud.hpp"

namespace Zelk::Scene::Play::Behaviour {

namespace {

using Attribute = Zelk::Network::Data::ZelkUserAttribute;
using AttributePtr = std::shared_ptr<Rpg::Network::Data::UpdateAttributeData>;

// Both behaviours keep their record at position 0. DataAt logs a missing or wrongly typed entry,
// while a null shared pointer gives null without a log. The result is owned by the data, so it
// must not be kept after the call.
const Rpg::Network::Data::UpdateAttributeData* Entry(const Base::BehaviourData& data, const char* who) {
    const auto* entry = Base::DataAt<AttributePtr>(data, 0, who);
    return entry != nullptr ? entry->get() : nullptr;
}

// The plate's HP fill, when the character has a plate.
void ShowHp(CharacterController& character, int hp, int maxHp) {
    engine::GameObject* plate = character.CharacterHud.Get();
    if (auto* hud = plate != nullptr ? plate->GetComponent<UI::CharacterHud>() : nullptr) {
        hud->SetHpSlider(static_cast<float>(hp), static_cast<float>(maxHp));
    }
}

}  // namespace

// Only binds the player and ignores its data; attribute values are applied by Refresh alone.
void UpdateUserAttributeBehaviour::Enter(Base::ZelkBehaviourController& root, const Base::BehaviourData& /*data*/) {
    userController = dynamic_cast<UserController*>(&root);
}

void UpdateUserAttributeBehaviour::Refresh(const Base::BehaviourData& data) {
    // Counts every call, including those that change nothing.
    ++updates;
    UserController* user = userController.Get();
    const auto* entry = Entry(data, "UpdateUserAttributeBehaviour");
    if (user == nullptr || entry == nullptr || !user->userRoomMemberData) return;
    auto& record = *user->userRoomMemberData;
    switch (entry->attributeCode) {
        case Attribute::HP: record.hp = entry->attributeValue; break;
        case Attribute::MAX_HP: record.maxHp = entry->attributeValue; break;
        case Attribute::EQUIP_WEAPON_INDEX:
            record.equipWeaponIndex = entry->attributeValue;
            // The new index is in the record before the model is refreshed. A player without a
            // LoadUserModelBehaviour just keeps the index.
            if (auto model = user->GetBehaviour<LoadUserModelBehaviour>()) model->RefreshModel();
            break;
        // An attribute not handled here leaves both record and plate untouched.
        default: return;
    }
    // A push carries one value, so the other comes from the record: hp 40 with a recorded maximum
    // of 100 shows 40 of 100.
    ShowHp(*user, record.hp, record.maxHp);
}

void UpdateMonsterAttributeBehaviour::Enter(Base::ZelkBehaviourController& root, const Base::BehaviourData& /*data*/) {
    monsterController = dynamic_cast<MonsterController*>(&root);
}

// Works like the player's Refresh but takes only the two HP attributes; a weapon index ends in the
// default case.
void UpdateMonsterAttributeBehaviour::Refresh(const Base::BehaviourData& data) {
    ++updates;
    MonsterController* monster = monsterController.Get();
    const auto* entry = Entry(data, "UpdateMonsterAttributeBehaviour");
    if (monster == nullptr || entry == nullptr || !monster->monsterRoomMemberData) return;
    auto& record = *monster->monsterRoomMemberData;
    switch (entry->attributeCode) {
        case Attribute::HP: record.hp = entry->attributeValue; break;
        case Attribute::MAX_HP: record.maxHp = entry->attributeValue; break;
        default: return;
    }
    // Without a plate nothing is drawn, but the record already holds the value.
    ShowHp(*monster, record.hp, record.maxHp);
}

}  // namespace Zelk::Scene::Play::Behaviour
