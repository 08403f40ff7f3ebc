// The play scene's life, the room entry, the spawns and the removal of members.
#include <spdlog/spdlog.h>

#include "app/SoundController.hpp"
#include "engine/Engine.hpp"
#include "engine/Resources.hpp"
#include "engine/camera/Camera.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/world/Physics.hpp"
#include "engine/world/Touches.hpp"
#include "foundation/DataNotificationManager.hpp"
#include "network/QuorloResponseCode.hpp"
#include "network/RPGResponseCode.hpp"
#include "network/metadata/AttackType.hpp"
#include "network/metadata/MonsterType.hpp"
#include "network/metadata/ZelkExtension.hpp"
#include "play/behaviour/AimBehaviour.hpp"
#include "play/behaviour/AutoAttackBehaviour.hpp"
#include "play/behaviour/CharacterDieBehaviour.hpp"
#include "play/behaviour/FXLoadBehaviour.hpp"
#include "play/behaviour/ItemObtainBehaviour.hpp"
#include "play/behaviour/JoystickBehaviour.hpp"
#include "play/behaviour/LoadAttackModelBehaviour.hpp"
#include "play/behaviour/LoadHitModelBehaviour.hpp"
#include "play/behaviour/LoadItemModelBehaviour.hpp"
#include "play/behaviour/LoadMonsterModelBehaviour.hpp"
#include "play/behaviour/LoadObjectModelBehaviour.hpp"
#include "play/behaviour/LoadUserModelBehaviour.hpp"
#include "play/behaviour/MoveBehaviour.hpp"
#include "play/behaviour/PartsRotateBehaviour.hpp"
#include "play/behaviour/SearchBehaviour.hpp"
#include "play/behaviour/UpdateMonsterAttributeBehaviour.hpp"
#include "play/behaviour/UpdateUserAttributeBehaviour.hpp"
#include "play/camera/FollowCamera.hpp"
#include "play/controller/MapController.hpp"
#include "play/controller/MemberTemplates.hpp"
#include "play/controller/PlayScene.hpp"
#include "play/controller/PlaySceneUIController.hpp"
#include "play/controller/WorldPlayerSyncController.hpp"
#include "play/member/AttackController.hpp"
#include "play/member/ItemController.hpp"
#include "play/member/MonsterController.hpp"
#include "play/member/ObjectController.hpp"
#include "play/member/UserController.hpp"
#include "play/net/PlaySend.hpp"
#include "play/ui/AimIndicator.hpp"
#include "ui/system/SystemUIController.hpp"

namespace Zelk::Scene::Play::Controller {

using namespace Behaviour;

namespace {

// Divides by 10000, so a server value of 5000 becomes half a world unit.
glm::vec3 ToClient(const engine::Vector3& server) { return glm::vec3(server.x, server.y, server.z) / 10000.0f; }

// Base and velocity of a move record in world units (zero without one).
std::pair<glm::vec3, glm::vec3> BaseAndVelocity(const std::shared_ptr<D::MoveData>& move) {
    // A record without movement is valid. The member then starts at the origin and stands still
    // until a move push arrives.
    if (!move) return {glm::vec3(0.0f), glm::vec3(0.0f)};
    return {ToClient(move->BaseVector()), ToClient(move->MoveVector())};
}

PlaySceneUIController* Hud() { return engine::FindFirstObjectOfType<PlaySceneUIController>(); }

void PlaySfx(const std::string& name) {
    if (auto* sound = engine::FindFirstObjectOfType<SoundController>()) sound->PlaySFX(name);
}

// The kind's template instantiated under the member root, with its controller.
template <class T>
T* Instantiate(const char* path, engine::GameObject* parent) {
    // The template needs a controller of type T on its root object. Either failure is logged and
    // gives null, which the spawns pass on as "nothing spawned".
    engine::GameObject* object = engine::Resources::Instantiate(path, parent);
    if (object == nullptr) {
        spdlog::error("[PlayScene] no member template {}", path);
        return nullptr;
    }
    T* member = object->GetComponent<T>();
    if (member == nullptr) {
        spdlog::error("[PlayScene] the template {} has no member controller", path);
        // The object already exists at this point, so it is destroyed to avoid leaving an empty
        // member under the room root. The null pointer is then returned below.
        engine::Destroy(*object);
    }
    return member;
}

WorldPlayerSyncController& Registry() { return *WorldPlayerSyncController::Instance(); }

// A new member for `record` from the kind's template, its record and game index set; null
// when the index is in the room already or the template is missing.
template <class T, class R>
T* NewMember(const char* path, engine::GameObject* parent, const std::shared_ptr<R>& record, std::shared_ptr<R> T::*field) {
    // Tested before anything is instantiated, so a repeated enter push costs nothing and leaves
    // the existing member untouched. RoomEnter relies on this when the same map is entered again.
    if (Registry().Contains(record->gameIndex)) return nullptr;
    T* member = Instantiate<T>(path, parent);
    if (member == nullptr) return nullptr;
    // The pointer to member lets one function fill the differently named record field of each
    // kind. Record and index are set before the caller adds behaviours, so those can read them
    // from the member.
    member->*field = record;
    member->gameIndex = record->gameIndex;
    return member;
}

void HideLoadingCover() {
    if (auto* system = engine::FindFirstObjectOfType<Zelk::Common::Controller::SystemUIController>()) {
        system->ShowLoading(false);
    }
}

}  // namespace

template <class T>
void PlayScene::Observe(int code) {
    // PlayScene is an observer once per record type, and the cast picks the matching base. Forget
    // uses the same cast, so the pointer removed equals the pointer added.
    if (auto* hub = Quorlo::Common::DataNotificationManager<T>::GetInstance()) {
        hub->AddObserver(code, static_cast<Observer<T>*>(this));
    }
}

template <class T>
void PlayScene::Forget(int code) {
    if (auto* hub = Quorlo::Common::DataNotificationManager<T>::GetInstance()) {
        hub->RemoveObserver(code, static_cast<Observer<T>*>(this));
    }
}

void PlayScene::Registrations(bool add) {
    // One list serves both adding and removing, so the two cannot drift apart. The lambda takes
    // the code as auto because the codes come from two enumerations. A new push needs a line here
    // and an OnMessageReceived overload for its type.
    auto each = [&]<class T>(auto code) {
        if (add) {
            Observe<T>(static_cast<int>(code));
        } else {
            Forget<T>(static_cast<int>(code));
        }
    };
    using Q = QuorloResponseCode;
    using R = RPGResponseCode;
    // The record type must be spelled out, as it cannot be deduced from the code. That is why each
    // call uses the template operator() form.
    each.template operator()<D::ZelkRoomDetailData>(Q::RESPONSE_CODE_COMMON_ROOMENTER_SUCCESS);
    each.template operator()<D::ZelkUserRoomMemberData>(Q::RESPONSE_CODE_ENTER_USER);
    each.template operator()<D::IntResponseData>(Q::RESPONSE_CODE_LEAVE_PLAYER);
    each.template operator()<std::vector<D::UpdateAttributeData>>(R::RESPONSE_CODE_UPDATE_ATTRIBUTE);
    // Second code for IntResponseData, next to RESPONSE_CODE_LEAVE_PLAYER above. Both arrive in
    // the same overload, which tells them apart by code.
    each.template operator()<D::IntResponseData>(R::RESPONSE_CODE_PLAYERDIE);
    each.template operator()<D::AttackedData>(R::RESPONSE_CODE_ATTACKED);
    each.template operator()<D::ZelkUserRoomMemberData>(R::RESPONSE_CODE_UPDATE_EQUIPMENT);
    each.template operator()<D::MonsterRoomMemberData>(R::RESPONSE_CODE_ENTER_MONSTER);
    each.template operator()<D::ObjectRoomMemberData>(R::RESPONSE_CODE_ENTER_OBJECT);
    each.template operator()<std::vector<D::MoveData>>(R::RESPONSE_CODE_MOVE);
    each.template operator()<std::vector<D::AimData>>(R::RESPONSE_CODE_AIM);
    each.template operator()<std::vector<D::StopData>>(R::RESPONSE_CODE_STOP);
    each.template operator()<D::SkillUseData>(R::RESPONSE_CODE_SKILL_USE);
    each.template operator()<D::SkillRequestData>(R::RESPONSE_CODE_SKILL_FAIL);
    each.template operator()<D::ItemUseData>(R::RESPONSE_CODE_ITEM_USE);
    each.template operator()<D::ActionData>(R::RESPONSE_CODE_ACTION);
    each.template operator()<D::AttackRoomMemberData>(R::RESPONSE_CODE_ENTER_ATTACK);
    each.template operator()<D::ItemRoomMemberData>(R::RESPONSE_CODE_ENTER_ITEM);
    each.template operator()<D::ObtainFieldItemData>(R::RESPONSE_CODE_OBTAIN_FIELD_ITEM);
    each.template operator()<D::ChatData>(Q::RESPONSE_CODE_CHAT);
    each.template operator()<std::vector<D::QuestMarkerData>>(R::RESPONSE_CODE_UPDATE_QUEST_MARKER);
    each.template operator()<D::DamageData>(R::RESPONSE_CODE_DAMAGE);
}

void PlayScene::Awake() {
    engine::Engine::SetTargetFrameRate(60);
    // Observers are in place before Start asks to enter the world, so the reply and the pushes
    // after it find a receiver.
    Registrations(true);
    // The provider searches for the registry on each call and captures nothing, so it holds no
    // pointer that could outlive the registry.
    PlaySceneServices::SetRoomProvider([]() -> IWorldPlayerSync* {
        return engine::FindFirstObjectOfType<WorldPlayerSyncController>();
    });
}

engine::Task<void> PlayScene::Start() {
    // The room is not built here. The server's answer arrives as a room record and leads to
    // RoomEnter.
    PlaySend::Send(RPGRequestCode::REQUEST_CODE_WORLD_ENTER);
    return {};
}

void PlayScene::OnDestroy() {
    Singleton::OnDestroy();
    Registrations(false);
    // Clears the provider set in Awake, so the services stop looking for a room once this scene is
    // gone.
    PlaySceneServices::SetRoomProvider({});
}

// Touching another player asks the server for its profile.
void PlayScene::Update() {
    // With no finger down there is no work, which spares the camera search and the raycast in most
    // frames.
    if (engine::Touches::Count() == 0) return;
    const engine::Touch touch = engine::Touches::Get(0);
    // Reacts in the one frame where the first touch begins, so holding a finger down does not
    // repeat the request. Touches over the UI are left to the UI.
    if (touch.phase != engine::TouchPhase::Began || engine::EventSystem::IsPointerOverGameObject()) return;
    FollowCamera* rig = GetFollowCamera();
    engine::Camera* camera = rig != nullptr ? rig->Camera() : nullptr;
    if (camera == nullptr) return;
    // The ray starts at the touched screen point. The collider must sit on the same object as the
    // UserController, since that object alone is searched.
    const auto hit = engine::Physics::Raycast(camera->ScreenPointToRay(touch.position));
    if (!hit || hit->collider == nullptr) return;
    auto* user = hit->collider->gameObject().GetComponent<UserController>();
    // The own player is skipped, and a user without a record cannot be asked for because the
    // request is sent by name.
    if (user == nullptr || Registry().IsMyIndex(user->gameIndex) || !user->userRoomMemberData) return;
    PlaySend::Send(QuorloRequestCode::REQUEST_CODE_SEARCH_USER, user->userRoomMemberData->name);
}

// --- room enter ---------------------------------------------------------------------------

void PlayScene::RoomEnter(std::shared_ptr<D::ZelkRoomDetailData> record) {
    auto& registry = Registry();
    // Held as a copy of the shared pointer, so the old record stays alive after the registry takes
    // the new one. It is still needed below for its map and own index.
    const auto previous = registry.RoomDetailData();
    const int previousMap = previous ? previous->mapId : -1;
    registry.SetRoomDetailData(record);

    // Members are cleared and the map moved when the map differs, for example from map 3 to map 5.
    // Entering the same map again keeps the present members, and the spawns below add those that
    // are missing.
    if (previousMap != record->mapId) {
        if (previous) {
            // The old own index is passed explicitly because the registry already holds the new
            // record. The shorter overload would compare against the new index and could miss the
            // own player's portal sound.
            for (int index : registry.MemberIndexes()) RemoveRoomMember(index, previous->myIndex);
        }
        if (auto* map = engine::FindFirstObjectOfType<MapController>()) map->Move(record);
    }

    // The boss state is rebuilt from the new monster list. This has to come before the loop below,
    // or it would wipe out the boss that BossCheck finds there.
    registry.bossIndex = -1;
    if (auto* hud = Hud()) hud->BossBeing(false);

    // Each member keeps its own part of the room record.
    for (auto& user : record->userList) SpawnUser(std::shared_ptr<D::ZelkUserRoomMemberData>(record, &user));
    // The shared pointer points at the list element but keeps the whole room record alive. The
    // lists must therefore not be rearranged while members hold parts of them.
    for (auto& monster : record->monsterList) {
        auto shared = std::shared_ptr<D::MonsterRoomMemberData>(record, &monster);
        // Runs even for a monster SpawnMonster will skip as already present, which restores the
        // boss bar after entering the same map again.
        BossCheck(*shared);
        SpawnMonster(shared);
    }
    for (auto& item : record->itemList) SpawnItem(std::shared_ptr<D::ItemRoomMemberData>(record, &item));
    for (auto& object : record->objectList) SpawnObject(std::shared_ptr<D::ObjectRoomMemberData>(record, &object));
    // Attacks come after the users because a ranged attack looks up its shooter in the registry to
    // find the muzzle.
    for (auto& attack : record->attackList) SpawnAttack(std::shared_ptr<D::AttackRoomMemberData>(record, &attack));

    // The loading cover goes last, after the members have been created.
    HideLoadingCover();
}

void PlayScene::BossCheck(const D::MonsterRoomMemberData& record) {
    // An unknown type is treated as no boss, and the monster itself is still spawned by the
    // caller.
    auto type = record.MonsterType();
    if (!type) {
        spdlog::error("[PlayScene] no monster type {} (not a boss)", record.monsterTypeId);
        return;
    }
    if (!type->boss) return;
    // There is one boss index, so if several bosses enter, the latest one takes over the bar. The
    // index is stored even without a HUD.
    Registry().bossIndex = record.gameIndex;
    if (auto* hud = Hud()) {
        hud->BossBeing(true);
        hud->SetBossState(record);
    }
}

// --- spawns -------------------------------------------------------------------------------

UserController* PlayScene::SpawnUser(std::shared_ptr<D::ZelkUserRoomMemberData> record) {
    // Null means the index is already in the room or the template failed. In both cases nothing is
    // added, registered or announced.
    auto* user = NewMember(kUserRoot, RoomMemberRoot(), record, &UserController::userRoomMemberData);
    if (user == nullptr) return nullptr;
    auto& registry = Registry();
    const int index = record->gameIndex;
    const auto [base, velocity] = BaseAndVelocity(record->move);
    user->AddBehaviour<MoveBehaviour>({base, velocity});
    user->AddBehaviour<LoadUserModelBehaviour>({base});
    user->AddBehaviour<FXLoadBehaviour>();
    user->AddBehaviour<PartsRotateBehaviour>();
    user->AddBehaviour<UpdateUserAttributeBehaviour>();
    // Input, aiming, target search and auto attack are for the own player. Other users get their
    // movement from the server pushes.
    if (registry.IsMyIndex(index)) {
        user->AddBehaviour<SearchBehaviour>();
        user->AddBehaviour<JoystickBehaviour>();
        user->AddBehaviour<AimBehaviour>();
        user->AddBehaviour<AutoAttackBehaviour>();
        if (auto* camera = GetFollowCamera()) camera->SetTarget(user);
        if (auto* aim = engine::FindFirstObjectOfType<AimIndicator>()) aim->SetTarget(user);
        // Counterpart to the death handling, which switches raycast blocking off for the own
        // player.
        if (auto* hud = Hud()) hud->SetBlocksRaycasts(true);
    }
    // Registration follows the behaviours, so a lookup by index finds a fully equipped user. The
    // event comes after it, so listeners can already look the user up.
    registry.Register(index, *user);
    OnAddUser.Invoke(index, user);
    return user;
}

MonsterController* PlayScene::SpawnMonster(std::shared_ptr<D::MonsterRoomMemberData> record) {
    auto* monster = NewMember(kMonsterRoot, RoomMemberRoot(), record, &MonsterController::monsterRoomMemberData);
    if (monster == nullptr) return nullptr;
    auto& registry = Registry();
    const int index = record->gameIndex;
    const auto [base, velocity] = BaseAndVelocity(record->move);
    // Model and movement start from the same base position. The attribute behaviour is added
    // without data and filled by later attribute pushes.
    monster->AddBehaviour<LoadMonsterModelBehaviour>({base});
    monster->AddBehaviour<MoveBehaviour>({base, velocity});
    monster->AddBehaviour<FXLoadBehaviour>();
    monster->AddBehaviour<UpdateMonsterAttributeBehaviour>();
    registry.Register(index, *monster);
    OnAddMonster.Invoke(index, monster);
    return monster;
}

ObjectController* PlayScene::SpawnObject(std::shared_ptr<D::ObjectRoomMemberData> record) {
    auto* object = NewMember(kObjectRoot, RoomMemberRoot(), record, &ObjectController::objectRoomMemberData);
    if (object == nullptr) return nullptr;
    auto& registry = Registry();
    const int index = record->gameIndex;
    // Objects get no MoveBehaviour, so the position is set once here.
    object->SetPosition(glm::vec3(record->x, record->z, 0) / 10000.0f);
    object->AddBehaviour<LoadObjectModelBehaviour>();
    registry.Register(index, *object);
    OnAddObject.Invoke(index, object);
    return object;
}

RoomMemberController* PlayScene::SpawnItem(std::shared_ptr<D::ItemRoomMemberData> record) {
    auto* item = NewMember(kItemRoot, RoomMemberRoot(), record, &ItemController::itemRoomMemberData);
    if (item == nullptr) return nullptr;
    auto& registry = Registry();
    item->AddBehaviour<LoadItemModelBehaviour>();
    // Items raise no add event, unlike users, monsters and objects. Their removal is still
    // announced through OnRemoveMember.
    registry.Register(record->gameIndex, *item);
    return item;
}

RoomMemberController* PlayScene::SpawnAttack(std::shared_ptr<D::AttackRoomMemberData> record) {
    auto* attack = NewMember(kAttackRoot, RoomMemberRoot(), record, &AttackController::attackRoomMemberData);
    if (attack == nullptr) return nullptr;
    auto& registry = Registry();
    glm::vec3 euler = attack->EulerAngles();
    // Turns the server's angle into a rotation about z, with zero mapped to 90 and the direction
    // reversed: 30 becomes 60, and 120 becomes -30. The x and y angles keep the template's values.
    euler.z = static_cast<float>(90 - record->angleDegree);
    attack->SetEulerAngles(euler);

    auto type = Zelk::Common::Extension::ZelkExtension::ToAttackType(record->attackTypeId);
    // An unknown type is logged but does not end the spawn. The cast below then yields null, so
    // the attack starts from the recorded base.
    if (!type) spdlog::error("[PlayScene] no attack type {}", record->attackTypeId);
    auto [start, velocity] = BaseAndVelocity(record->moveData);
    // A parent index of -1 means the attack has no owner. Ranged attacks of a user start at that
    // user's muzzle, so the shot leaves the weapon as drawn on this client; the velocity still
    // comes from the record.
    if (record->parentGameIndex != -1 && std::dynamic_pointer_cast<Zelk::Network::MetaData::AttackTypeRanged>(type)) {
        auto* parent = registry.GetMember<UserController>(record->parentGameIndex);
        // If the shooter has left, is not a user or has no muzzle yet, the start from the record
        // stays.
        if (parent != nullptr && parent->muzzle) start = parent->muzzlePosition;
    }
    attack->AddBehaviour<LoadAttackModelBehaviour>({type});
    attack->AddBehaviour<MoveBehaviour>({start, velocity});
    registry.Register(record->gameIndex, *attack);
    return attack;
}

// --- removal ------------------------------------------------------------------------------

void PlayScene::RemoveRoomMember(int gameIndex) {
    auto& registry = Registry();
    // Without a room record the own index counts as -1, the value used here for no member.
    const auto& room = registry.RoomDetailData();
    RemoveRoomMember(gameIndex, room ? room->myIndex : -1);
}

void PlayScene::RemoveRoomMember(int gameIndex, int myIndex) {
    auto& registry = Registry();
    // A second removal of the same index ends here, so listeners hear of each removal once.
    if (!registry.Contains(gameIndex)) return;
    // An index can be registered while Find gives no member. The entry is then still dropped and
    // announced below.
    if (RoomMemberController* member = registry.Find(gameIndex)) {
        if (auto* attack = dynamic_cast<AttackController*>(member)) {
            // An attack that is showing its hit keeps its object and loses its behaviours, so the
            // hit is not cut off by an immediate destroy.
            if (attack->HasBehaviour<LoadHitModelBehaviour>()) {
                attack->RemoveAllBehaviour();
            } else {
                engine::Destroy(attack->gameObject());
            }
        } else if (auto* monster = dynamic_cast<MonsterController*>(member)) {
            // A dying monster is left to its die behaviour, which is told that the member has
            // left. Destroying it here would cut the death short.
            if (auto die = monster->GetBehaviour<MonsterDieBehaviour>()) {
                die->PreLeaveCharacter();
            } else {
                engine::Destroy(monster->gameObject());
            }
            // Covers a boss that leaves without dying. After a death the index is already -1 and
            // this is skipped.
            if (gameIndex == registry.bossIndex) {
                registry.bossIndex = -1;
                if (auto* hud = Hud()) hud->BossBeing(false);
            }
        } else if (auto* item = dynamic_cast<ItemController*>(member)) {
            // An item with this behaviour was picked up, so the effect plays on the picker as the
            // item vanishes. An item that leaves for another reason goes without one, and so does
            // a picker who is no longer in the room.
            if (auto obtain = item->GetBehaviour<ItemObtainBehaviour>()) {
                if (auto* picker = registry.GetMember<UserController>(obtain->GetUserGameIndex())) {
                    if (auto fx = picker->GetBehaviour<FXLoadBehaviour>()) fx->InstantiateFX(CharacterFXPath::FX_PRF_ST_GetItem);
                }
            }
            engine::Destroy(item->gameObject());
        } else if (auto* user = dynamic_cast<UserController*>(member)) {
            // Same handling as for monsters: the die behaviour takes over when there is one.
            if (auto die = user->GetBehaviour<UserDieBehaviour>()) {
                die->PreLeaveCharacter();
            } else {
                engine::Destroy(user->gameObject());
            }
        } else {
            engine::Destroy(member->gameObject());
        }
        // The portal sound marks the own player leaving, whether by a leave push or by a map
        // change in RoomEnter.
        if (gameIndex == myIndex) PlaySfx("portal");
    }
    // Unregistering comes after the branches above, and the event after that, so listeners see a
    // registry that no longer holds the index.
    registry.Unregister(gameIndex);
    OnRemoveMember.Invoke(gameIndex);
}

}  // namespace Zelk::Scene::Play::Controller
