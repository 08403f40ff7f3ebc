// The world pushes other than the room entry: each names a member of the room, whose
// behaviours it adds or refreshes. A push or list element naming a member that is not in
// the room is skipped; a push without its record is logged and skipped.
#include <spdlog/spdlog.h>

#include "app/SoundController.hpp"
#include "network/QuorloResponseCode.hpp"
#include "network/RPGResponseCode.hpp"
#include "network/metadata/ItemType.hpp"
#include "network/metadata/ZelkExtension.hpp"
#include "play/behaviour/ActionBehaviour.hpp"
#include "play/behaviour/AttackedBehaviour.hpp"
#include "play/behaviour/AutoAttackBehaviour.hpp"
#include "play/behaviour/CharacterChatBehaviour.hpp"
#include "play/behaviour/CharacterDieBehaviour.hpp"
#include "play/behaviour/DamageBehaviour.hpp"
#include "play/behaviour/ItemObtainBehaviour.hpp"
#include "play/behaviour/LoadUserModelBehaviour.hpp"
#include "play/behaviour/MoveBehaviour.hpp"
#include "play/behaviour/SkillBehaviour.hpp"
#include "play/behaviour/UpdateMonsterAttributeBehaviour.hpp"
#include "play/behaviour/UpdateUserAttributeBehaviour.hpp"
#include "play/controller/PlayScene.hpp"
#include "play/controller/PlaySceneUIController.hpp"
#include "play/controller/WorldPlayerSyncController.hpp"
#include "play/member/ItemController.hpp"
#include "play/member/MonsterController.hpp"
#include "play/member/ObjectController.hpp"
#include "play/member/UserController.hpp"
#include "play/ui/AimIndicator.hpp"

namespace Zelk::Scene::Play::Controller {

using namespace Behaviour;
using R = RPGResponseCode;
using Q = QuorloResponseCode;

namespace {

// Both enumerations reach the overloads as a plain int, so each comparison converts the expected
// constant with one of these two casts.
constexpr int Code(R code) { return static_cast<int>(code); }
constexpr int Code(Q code) { return static_cast<int>(code); }

// The registry holds the room's members by game index, plus the room record and the boss index.
// Its instance must exist by the time a push is handled, because the pointer is dereferenced here.
WorldPlayerSyncController& Registry() { return *WorldPlayerSyncController::Instance(); }
// The HUD is looked up on each call and not cached, so the answer follows the HUD that exists at
// that moment. It may be null, which is why callers test it first.
PlaySceneUIController* Hud() { return engine::FindFirstObjectOfType<PlaySceneUIController>(); }

// Without a sound controller the effect is dropped silently, so the game logic of a push does not
// depend on audio.
void PlaySfx(const std::string& name) {
    if (auto* sound = engine::FindFirstObjectOfType<SoundController>()) sound->PlaySFX(name);
}

template <class T>
bool Present(const std::shared_ptr<T>& data, int code) {
    // Most handlers test the code first and call this on the right side of ||, so a push with
    // another code returns without logging an error about its record.
    if (data) return true;
    spdlog::error("[PlayScene] push {} came without its record", code);
    return false;
}

// The behaviour refreshed with `data` when present, else added with it.
template <class B>
void RefreshOrAdd(RoomMemberController& member, const Base::BehaviourData& data) {
    // Reuses the behaviour while it is still on the member. Two hits in quick succession thus give
    // one AttackedBehaviour holding the newer record, not two side by side.
    if (member.HasBehaviour<B>()) {
        member.RefreshBehaviour<B>(data);
    } else {
        member.AddBehaviour<B>(data);
    }
}

// The character under `gameIndex`, or null (logged when the member is of another kind).
CharacterController* CharacterAt(int gameIndex, int code) {
    // An unknown index ends quietly here, since a push may name a member that has already left. A
    // member of the wrong kind is logged, because the server and client then disagree about what
    // that index is.
    RoomMemberController* member = Registry().Find(gameIndex);
    if (member == nullptr) return nullptr;
    auto* character = dynamic_cast<CharacterController*>(member);
    if (character == nullptr) spdlog::warn("[PlayScene] push {} for member {}, which is not a character", code, gameIndex);
    return character;
}

// Fixed-point server coordinates become world units: 25000 on an axis turns into 2.5. The result
// is float, so the fraction survives.
glm::vec3 ToClient(const engine::Vector3& server) { return glm::vec3(server.x, server.y, server.z) / 10000.0f; }

}  // namespace

// Hands the record on by move. RoomEnter keeps it as the current room record and lets the spawned
// members point into it.
void PlayScene::OnMessageReceived(int code, std::shared_ptr<D::ZelkRoomDetailData> data) {
    if (code != Code(Q::RESPONSE_CODE_COMMON_ROOMENTER_SUCCESS) || !Present(data, code)) return;
    RoomEnter(std::move(data));
}

// Two codes share this record type, so one overload serves both and branches on the code. A
// joining user keeps the record as its own, while an equipment change is read and copied from
// during the call.
void PlayScene::OnMessageReceived(int code, std::shared_ptr<D::ZelkUserRoomMemberData> data) {
    if (!Present(data, code)) return;
    if (code == Code(Q::RESPONSE_CODE_ENTER_USER)) {
        SpawnUser(std::move(data));
    } else if (code == Code(R::RESPONSE_CODE_UPDATE_EQUIPMENT)) {
        UpdateEquipment(*data);
    }
}

void PlayScene::UpdateEquipment(const D::ZelkUserRoomMemberData& record) {
    auto* user = Registry().GetMember<UserController>(record.gameIndex);
    if (user == nullptr) return;
    // A user without a record gets an empty one, so the two fields below have somewhere to go.
    if (!user->userRoomMemberData) user->userRoomMemberData = std::make_shared<D::ZelkUserRoomMemberData>();
    // Copies the equipment fields and leaves the rest of the record alone, such as the name used
    // for profile requests. For a user spawned by RoomEnter the record is part of the room record,
    // so the change shows there too.
    user->userRoomMemberData->itemEquipments = record.itemEquipments;
    user->userRoomMemberData->equipWeaponIndex = record.equipWeaponIndex;
    // Comes after both assignments because the behaviour is given the user itself, not the new
    // equipment, and so has to find the updated record on it.
    user->RefreshBehaviour<LoadUserModelBehaviour>({user});
}

void PlayScene::OnMessageReceived(int code, std::shared_ptr<D::IntResponseData> data) {
    // Leaving and dying both carry just a game index, so they share this overload. The code
    // travels along because DeathOrLeave treats the two differently.
    if (code != Code(Q::RESPONSE_CODE_LEAVE_PLAYER) && code != Code(R::RESPONSE_CODE_PLAYERDIE)) return;
    if (!Present(data, code)) return;
    DeathOrLeave(code, data->value);
}

void PlayScene::DeathOrLeave(int code, int gameIndex) {
    auto& registry = Registry();
    // Ends a running aim drag when the own player dies or leaves. It happens before the removal
    // below, while the own user can still be found in the registry.
    if (auto* me = registry.MyUserController(); me != nullptr && me->gameIndex == gameIndex) {
        if (auto* aim = engine::FindFirstObjectOfType<AimIndicator>()) aim->OnJoystickEndDrag();
    }
    // Death leaves the member in the room and adds a die behaviour. When the leave push follows,
    // RemoveRoomMember finds that behaviour and calls PreLeaveCharacter on it instead of
    // destroying the object at once.
    if (code == Code(R::RESPONSE_CODE_PLAYERDIE)) {
        RoomMemberController* member = registry.Find(gameIndex);
        if (auto* user = dynamic_cast<UserController*>(member)) {
            user->AddBehaviour<UserDieBehaviour>();
        } else if (auto* monster = dynamic_cast<MonsterController*>(member)) {
            monster->AddBehaviour<MonsterDieBehaviour>();
        }
        // The HUD stops blocking raycasts once the own player is dead. SpawnUser turns blocking on
        // again when the own player is next spawned.
        if (registry.IsMyIndex(gameIndex)) {
            if (auto* hud = Hud()) hud->SetBlocksRaycasts(false);
        }
        // Only the boss's own death ends its bar.
        if (gameIndex == registry.bossIndex) {
            if (auto* hud = Hud()) hud->BossBeing(false);
            // With the index back at -1, later HP updates for this monster no longer drive the
            // boss bar, and its removal does not hide the bar a second time.
            registry.bossIndex = -1;
        }
    } else {
        // Uses the overload that takes the own index from the current room record.
        RemoveRoomMember(gameIndex);
    }
}

void PlayScene::OnMessageReceived(int code, std::shared_ptr<std::vector<D::UpdateAttributeData>> data) {
    if (code != Code(R::RESPONSE_CODE_UPDATE_ATTRIBUTE) || !Present(data, code)) return;
    auto& registry = Registry();
    for (const auto& element : *data) {
        RoomMemberController* member = registry.Find(element.gameIndex);
        if (member == nullptr) continue;
        // Each element is copied into its own shared record, so a behaviour can hold on to it
        // after the pushed list is gone.
        auto shared = std::make_shared<D::UpdateAttributeData>(element);
        // Monsters and users have different attribute behaviours, both added at spawn, so a
        // refresh is enough. Members of other kinds are passed over.
        if (auto* monster = dynamic_cast<MonsterController*>(member)) {
            monster->RefreshBehaviour<UpdateMonsterAttributeBehaviour>({shared});
            // The boss bar follows HP alone. Other attributes of the boss, and the HP of other
            // monsters, go no further than the member's own behaviour.
            if (element.gameIndex == registry.bossIndex && element.attributeCode == Zelk::Network::Data::ZelkUserAttribute::HP) {
                if (auto* hud = Hud()) hud->SetBossHP(element.attributeValue);
            }
        } else if (auto* user = dynamic_cast<UserController*>(member)) {
            user->RefreshBehaviour<UpdateUserAttributeBehaviour>({shared});
        }
    }
}

void PlayScene::OnMessageReceived(int code, std::shared_ptr<D::AttackedData> data) {
    if (code != Code(R::RESPONSE_CODE_ATTACKED) || !Present(data, code)) return;
    // The member refreshed is the one that was hit, found by attackedGameIndex.
    if (auto* character = CharacterAt(data->attackedGameIndex, code)) RefreshOrAdd<AttackedBehaviour>(*character, {data});
}

void PlayScene::OnMessageReceived(int code, std::shared_ptr<D::MonsterRoomMemberData> data) {
    if (code != Code(R::RESPONSE_CODE_ENTER_MONSTER) || !Present(data, code)) return;
    // Must run before the move in the next line, which gives the record away.
    BossCheck(*data);
    SpawnMonster(std::move(data));
}

void PlayScene::OnMessageReceived(int code, std::shared_ptr<D::ObjectRoomMemberData> data) {
    if (code != Code(R::RESPONSE_CODE_ENTER_OBJECT) || !Present(data, code)) return;
    SpawnObject(std::move(data));
}

void PlayScene::OnMessageReceived(int code, std::shared_ptr<std::vector<D::MoveData>> data) {
    if (code != Code(R::RESPONSE_CODE_MOVE) || !Present(data, code)) return;
    auto& registry = Registry();
    for (const auto& element : *data) {
        if (RoomMemberController* member = registry.Find(element.playerIndex)) {
            // Position and velocity are replaced together, both scaled by ToClient. Users,
            // monsters and attacks receive their MoveBehaviour at spawn, so this refreshes an
            // existing one.
            member->RefreshBehaviour<MoveBehaviour>({ToClient(element.BaseVector()), ToClient(element.MoveVector())});
        }
    }
}

void PlayScene::OnMessageReceived(int code, std::shared_ptr<std::vector<D::StopData>> data) {
    if (code != Code(R::RESPONSE_CODE_STOP) || !Present(data, code)) return;
    auto& registry = Registry();
    for (const auto& element : *data) {
        if (RoomMemberController* member = registry.Find(element.playerIndex)) {
            const engine::Vector3 base = element.BaseVector();
            member->RefreshBehaviour<MoveBehaviour>({glm::vec3(base.x, base.y, base.z), glm::vec3(0.0f)});
        }
    }
}

void PlayScene::OnMessageReceived(int code, std::shared_ptr<std::vector<D::AimData>> data) {
    if (code != Code(R::RESPONSE_CODE_AIM) || !Present(data, code)) return;
    auto& registry = Registry();
    for (const auto& element : *data) {
        // The angle is stored straight on the member without going through a behaviour.
        if (RoomMemberController* member = registry.Find(element.playerIndex)) member->aimDegree = element.aimDegree;
    }
}

void PlayScene::OnMessageReceived(int code, std::shared_ptr<D::SkillUseData> data) {
    if (code != Code(R::RESPONSE_CODE_SKILL_USE) || !Present(data, code)) return;
    RoomMemberController* member = Registry().Find(data->gameIndex);
    if (member == nullptr) return;
    // The cast is done here and not through CharacterAt, which would also let a monster through.
    // Skill use is accepted for users alone.
    auto* user = dynamic_cast<UserController*>(member);
    if (user == nullptr) {
        spdlog::warn("[PlayScene] skill use for member {}, which is not a player", data->gameIndex);
        return;
    }
    user->AddBehaviour<SkillBehaviour>({data});
}

// The record is not read, so there is no Present check and a push without one still has its
// effect.
void PlayScene::OnMessageReceived(int code, std::shared_ptr<D::SkillRequestData> /*data*/) {
    if (code != Code(R::RESPONSE_CODE_SKILL_FAIL)) return;
    if (auto* me = Registry().MyUserController()) {
        // Lets the own player's auto attack use a skill again after the server refused one. That
        // behaviour is added to the own user alone, so no other member needs the reset.
        if (auto autoAttack = me->GetBehaviour<AutoAttackBehaviour>()) autoAttack->isSkillAvailable = true;
    }
}

void PlayScene::OnMessageReceived(int code, std::shared_ptr<D::ItemUseData> data) {
    if (code != Code(R::RESPONSE_CODE_ITEM_USE) || !Present(data, code)) return;
    // Sound is the whole effect of this push, so without a sound controller the type lookup and
    // its error log are skipped as well.
    if (engine::FindFirstObjectOfType<SoundController>() == nullptr) return;
    auto type = Zelk::Common::Extension::ZelkExtension::ToItemType(data->itemTypeId);
    if (!type) {
        spdlog::error("[PlayScene] no item type {} (no sound)", data->itemTypeId);
        return;
    }
    PlaySfx(type->useSoundResource);
}

void PlayScene::OnMessageReceived(int code, std::shared_ptr<D::ActionData> data) {
    if (code != Code(R::RESPONSE_CODE_ACTION) || !Present(data, code)) return;
    // Adds a new behaviour for each action instead of refreshing a running one.
    if (auto* character = CharacterAt(data->gameIndex, code)) character->AddBehaviour<ActionBehaviour>({data});
}

void PlayScene::OnMessageReceived(int code, std::shared_ptr<D::AttackRoomMemberData> data) {
    if (code != Code(R::RESPONSE_CODE_ENTER_ATTACK) || !Present(data, code)) return;
    SpawnAttack(std::move(data));
}

void PlayScene::OnMessageReceived(int code, std::shared_ptr<D::ItemRoomMemberData> data) {
    if (code != Code(R::RESPONSE_CODE_ENTER_ITEM) || !Present(data, code)) return;
    SpawnItem(std::move(data));
}

void PlayScene::OnMessageReceived(int code, std::shared_ptr<D::ObtainFieldItemData> data) {
    if (code != Code(R::RESPONSE_CODE_OBTAIN_FIELD_ITEM) || !Present(data, code)) return;
    RoomMemberController* member = Registry().Find(data->itemGameIndex);
    if (member == nullptr) return;
    // The behaviour goes on the item, not on the user who picked it up. RemoveRoomMember later
    // reads the picker's index from it to show the pickup effect.
    member->AddBehaviour<ItemObtainBehaviour>({data});
    PlaySfx("sound_item_gain");
}

void PlayScene::OnMessageReceived(int code, std::shared_ptr<D::ChatData> data) {
    if (code != Code(Q::RESPONSE_CODE_CHAT) || !Present(data, code)) return;
    // System messages are dropped before the speaker is looked up, so they cause no warning about
    // their speaker index.
    if (data->chatType == Quorlo::Network::Data::ChatType::System) return;
    if (auto* character = CharacterAt(data->speakerIndex, code)) {
        // A second line from the same speaker replaces the text of the chat behaviour already
        // there.
        RefreshOrAdd<CharacterChatBehaviour>(*character, {data->context});
    }
}

void PlayScene::OnMessageReceived(int code, std::shared_ptr<std::vector<D::QuestMarkerData>> data) {
    if (code != Code(R::RESPONSE_CODE_UPDATE_QUEST_MARKER) || !Present(data, code)) return;
    auto& registry = Registry();
    for (const auto& element : *data) {
        // Quest markers belong to objects, so the lookup asks for that kind directly.
        if (auto* object = registry.GetMember<ObjectController>(element.gameIndex)) {
            object->SetQuestStatus(static_cast<int>(element.status));
        }
    }
}

void PlayScene::OnMessageReceived(int code, std::shared_ptr<D::DamageData> data) {
    if (code != Code(R::RESPONSE_CODE_DAMAGE) || !Present(data, code)) return;
    // Repeated damage refreshes the behaviour already on the character, as with AttackedBehaviour.
    if (auto* character = CharacterAt(data->gameIndex, code)) RefreshOrAdd<DamageBehaviour>(*character, {data});
}

}  // namespace Zelk::Scene::Play::Controller
