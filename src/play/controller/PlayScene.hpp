/*
 * Declares the singleton where the world's pushes arrive, each record type through its own
 * overload of OnMessageReceived. Public methods for entering, spawning and removing take the same
 * kinds of record or a member's index, and events let other code follow members that come and go.
 * The camera and the members' root are held by handles, so either can be missing.
 */
#pragma once
// The controller of the scene "PlayScene": asks the server for entry into the world, builds
// the room when the room-enter push arrives, spawns and removes members as the server pushes
// them, hands every other world push to the members' behaviours, and lets the player inspect
// another player by touching it.

#include <memory>
#include <vector>

#include "engine/Event.hpp"
#include "engine/Handle.hpp"
#include "foundation/IDataObserver.hpp"
#include "foundation/util/Singleton.hpp"
#include "network/records/common/ChatData.hpp"
#include "network/records/common/IntResponseData.hpp"
#include "network/records/rpg/ActionData.hpp"
#include "network/records/rpg/AimData.hpp"
#include "network/records/rpg/AttackRoomMemberData.hpp"
#include "network/records/rpg/AttackedData.hpp"
#include "network/records/rpg/DamageData.hpp"
#include "network/records/rpg/ItemRoomMemberData.hpp"
#include "network/records/rpg/ItemUseData.hpp"
#include "network/records/rpg/MonsterRoomMemberData.hpp"
#include "network/records/rpg/MoveData.hpp"
#include "network/records/rpg/ObjectRoomMemberData.hpp"
#include "network/records/rpg/ObtainFieldItemData.hpp"
#include "network/records/rpg/QuestMarkerData.hpp"
#include "network/records/rpg/SkillRequestData.hpp"
#include "network/records/rpg/SkillUseData.hpp"
#include "network/records/rpg/StopData.hpp"
#include "network/records/rpg/UpdateAttributeData.hpp"
#include "network/records/zelk/ZelkRoomDetailData.hpp"
#include "network/records/zelk/ZelkUserRoomMemberData.hpp"

// These controllers live in the global namespace and FollowCamera in Zelk::Scene::Play. A forward
// declaration in the wrong namespace would name a different type.
class UserController;
class MonsterController;
class ObjectController;
class RoomMemberController;

namespace Zelk::Scene::Play {
class FollowCamera;
}

namespace Zelk::Scene::Play::Controller {

namespace D {
using namespace Rpg::Network::Data;
using Quorlo::Network::Data::ChatData;
using Quorlo::Network::Data::IntResponseData;
using Zelk::Network::Data::ZelkRoomDetailData;
using Zelk::Network::Data::ZelkUserRoomMemberData;
}  // namespace D

template <class T>
using Observer = Quorlo::Common::IDataObserver<T>;

// Each base stands for one record type, and a vector of records counts as a type of its own. A new
// type of push needs a base here, an overload below and a registration by code. The same base
// cannot be listed twice, so pushes that share a record type share a handler and are told apart by
// code.
class PlayScene : public Zelk::Common::Util::Singleton<PlayScene>,
                  public Observer<D::ZelkRoomDetailData>,
                  public Observer<D::ZelkUserRoomMemberData>,
                  public Observer<D::IntResponseData>,
                  public Observer<std::vector<D::UpdateAttributeData>>,
                  public Observer<D::AttackedData>,
                  public Observer<D::MonsterRoomMemberData>,
                  public Observer<D::ObjectRoomMemberData>,
                  public Observer<std::vector<D::MoveData>>,
                  public Observer<std::vector<D::AimData>>,
                  public Observer<std::vector<D::StopData>>,
                  public Observer<D::SkillUseData>,
                  public Observer<D::SkillRequestData>,
                  public Observer<D::ItemUseData>,
                  public Observer<D::ActionData>,
                  public Observer<D::AttackRoomMemberData>,
                  public Observer<D::ItemRoomMemberData>,
                  public Observer<D::ObtainFieldItemData>,
                  public Observer<D::ChatData>,
                  public Observer<std::vector<D::QuestMarkerData>>,
                  public Observer<D::DamageData> {
public:
    // The add events pass a raw pointer, which does not keep the member alive for a listener that
    // stores it. Items and attacks have no add event here.
    engine::Event<int, UserController*> OnAddUser;
    engine::Event<int, MonsterController*> OnAddMonster;
    engine::Event<int, ObjectController*> OnAddObject;
    engine::Event<int> OnRemoveMember;

    engine::Handle<FollowCamera> followCamera;
    engine::Handle<engine::GameObject> roomMemberRoot;
    // Gives null while the handle is unset or its object is gone, so callers have to test the
    // result; the same goes for RoomMemberRoot.
    FollowCamera* GetFollowCamera() const { return followCamera.Get(); }
    engine::GameObject* RoomMemberRoot() const { return roomMemberRoot.Get(); }

    // The room-enter push (10001), in its six steps.
    void RoomEnter(std::shared_ptr<D::ZelkRoomDetailData> record);
    UserController* SpawnUser(std::shared_ptr<D::ZelkUserRoomMemberData> record);
    MonsterController* SpawnMonster(std::shared_ptr<D::MonsterRoomMemberData> record);
    ObjectController* SpawnObject(std::shared_ptr<D::ObjectRoomMemberData> record);
    // Items and attacks come back as the general RoomMemberController, unlike the three above, so
    // a caller that needs the exact type has to cast.
    RoomMemberController* SpawnItem(std::shared_ptr<D::ItemRoomMemberData> record);
    RoomMemberController* SpawnAttack(std::shared_ptr<D::AttackRoomMemberData> record);
    // Removes a member as its kind leaves (10007); `myIndex` is the local player's index the
    // "portal" sound is played for.
    void RemoveRoomMember(int gameIndex);
    void RemoveRoomMember(int gameIndex, int myIndex);

    // The overloads differ only in the type of the data, so the pointer's type picks the handler;
    // a bare nullptr would fit them all and not compile.
    void OnMessageReceived(int code, std::shared_ptr<D::ZelkRoomDetailData> data) override;
    void OnMessageReceived(int code, std::shared_ptr<D::ZelkUserRoomMemberData> data) override;
    void OnMessageReceived(int code, std::shared_ptr<D::IntResponseData> data) override;
    void OnMessageReceived(int code, std::shared_ptr<std::vector<D::UpdateAttributeData>> data) override;
    void OnMessageReceived(int code, std::shared_ptr<D::AttackedData> data) override;
    void OnMessageReceived(int code, std::shared_ptr<D::MonsterRoomMemberData> data) override;
    void OnMessageReceived(int code, std::shared_ptr<D::ObjectRoomMemberData> data) override;
    // Moves, aims and stops come as vectors, so one push can carry several records or none.
    void OnMessageReceived(int code, std::shared_ptr<std::vector<D::MoveData>> data) override;
    void OnMessageReceived(int code, std::shared_ptr<std::vector<D::AimData>> data) override;
    void OnMessageReceived(int code, std::shared_ptr<std::vector<D::StopData>> data) override;
    void OnMessageReceived(int code, std::shared_ptr<D::SkillUseData> data) override;
    void OnMessageReceived(int code, std::shared_ptr<D::SkillRequestData> data) override;
    void OnMessageReceived(int code, std::shared_ptr<D::ItemUseData> data) override;
    void OnMessageReceived(int code, std::shared_ptr<D::ActionData> data) override;
    void OnMessageReceived(int code, std::shared_ptr<D::AttackRoomMemberData> data) override;
    void OnMessageReceived(int code, std::shared_ptr<D::ItemRoomMemberData> data) override;
    void OnMessageReceived(int code, std::shared_ptr<D::ObtainFieldItemData> data) override;
    void OnMessageReceived(int code, std::shared_ptr<D::ChatData> data) override;
    void OnMessageReceived(int code, std::shared_ptr<std::vector<D::QuestMarkerData>> data) override;
    void OnMessageReceived(int code, std::shared_ptr<D::DamageData> data) override;

protected:
    void Awake() override;
    engine::Task<void> Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    // T stands in no parameter and cannot be deduced, so a call has to name it, as in
    // Observe<D::ChatData>(code).
    template <class T>
    void Observe(int code);
    template <class T>
    void Forget(int code);
    // One function with a flag covers both directions, which lets registering and forgetting work
    // from one list of codes. A code that was registered but not forgotten would leave an observer
    // behind after the object is gone.
    void Registrations(bool add);
    void BossCheck(const D::MonsterRoomMemberData& record);
    // The shared handler of 10007 and 100002.
    void DeathOrLeave(int code, int gameIndex);
    // Takes a reference, while the handlers receive shared pointers that can be empty, so a null
    // test has to come before the call; the same goes for BossCheck.
    void UpdateEquipment(const D::ZelkUserRoomMemberData& record);
};

}  // namespace Zelk::Scene::Play::Controller
