/*
 * Keeps the current room's members in two containers that change together: index_ finds a member
 * by game index and order_ remembers the order of registration. Register and Unregister keep both
 * in step, and the list queries walk order_ and resolve each handle, so destroyed members drop out
 * of the results. The room record supplies the player's own index, on which IsMyIndex and
 * MyUserController depend. Clear runs on each new connection, through a subscription that
 * WatchConnection sets up.
 */
#include "play/controller/WorldPlayerSyncController.hpp"

#include <algorithm>

#include "engine/Scene.hpp"
#include "login/session/SessionManager.hpp"
#include "network/SocketManager.hpp"
#include "play/member/MonsterController.hpp"
#include "play/member/ObjectController.hpp"
#include "play/member/UserController.hpp"

namespace Zelk::Scene::Play::Controller {

namespace {
// The signed-in player's visited maps gain the map once.
void AddVisitedMap(int mapId) {
    auto* manager = ::SessionManager::Instance();
    const auto& session = manager != nullptr ? manager->Session() : nullptr;
    if (!session) return;
    auto& visited = session->visitMapIds;
    if (std::find(visited.begin(), visited.end(), mapId) == visited.end()) visited.push_back(mapId);
}
}  // namespace

void WorldPlayerSyncController::Awake() {
    sceneLoaded_ = engine::SceneManager::OnSceneLoaded().Add([this](const std::string& name) {
        if (name == "PlayScene") return;
        // The subscription ends before the object is destroyed, so another scene load cannot run
        // this callback again.
        sceneLoaded_.Dispose();
        engine::Destroy(gameObject());
    });
    WatchConnection();
}

// Subscribes once per live SocketManager. It is called from Awake and again with each room record,
// so a connection object that appears later, or replaces a destroyed one, is still picked up.
void WorldPlayerSyncController::WatchConnection() {
    if (socket_) return;
    auto* socket = engine::FindFirstObjectOfType<::SocketManager>();
    if (socket == nullptr) return;
    socket_ = socket;
    engine::Handle<WorldPlayerSyncController> self = this;
    connectedId_ = socket->OnSocketConnected.Add([self] {
        if (auto* registry = self.Get()) registry->Clear();
    });
}

void WorldPlayerSyncController::OnDestroy() {
    sceneLoaded_.Dispose();
    // The handle is empty if the connection was destroyed first, and then there is nothing to
    // unsubscribe from.
    if (auto* socket = socket_.Get()) socket->OnSocketConnected.Remove(connectedId_);
    PersistentSingleton::OnDestroy();
}

void WorldPlayerSyncController::SetRoomDetailData(RoomRecord record) {
    WatchConnection();
    roomDetailData_ = std::move(record);
    if (roomDetailData_) AddVisitedMap(roomDetailData_->mapId);
}

// Builds a separate list, so a caller may destroy or unregister members while walking it.
std::vector<std::pair<int, RoomMemberController*>> WorldPlayerSyncController::RoomMembers() const {
    std::vector<std::pair<int, RoomMemberController*>> members;
    members.reserve(order_.size());
    for (int index : order_) {
        if (auto* member = Find(index)) members.emplace_back(index, member);
    }
    return members;
}

std::vector<std::pair<int, UserController*>> WorldPlayerSyncController::Users() const { return Filter<UserController>(); }
std::vector<std::pair<int, MonsterController*>> WorldPlayerSyncController::Monsters() const {
    return Filter<MonsterController>();
}
std::vector<std::pair<int, ObjectController*>> WorldPlayerSyncController::Objects() const { return Filter<ObjectController>(); }

std::vector<int> WorldPlayerSyncController::MemberIndexes() const { return order_; }

// Null means either an unknown index or a member whose object is gone; Contains still returns true
// in the second case.
RoomMemberController* WorldPlayerSyncController::Find(int gameIndex) const {
    auto found = index_.find(gameIndex);
    return found == index_.end() ? nullptr : found->second.Get();
}

// Destroying a member's object does not free its index: until Unregister or Clear runs,
// registering the same index again returns false.
bool WorldPlayerSyncController::Register(int gameIndex, RoomMemberController& member) {
    if (index_.contains(gameIndex)) return false;
    index_.emplace(gameIndex, engine::Handle<RoomMemberController>(&member));
    order_.push_back(gameIndex);
    return true;
}

void WorldPlayerSyncController::Unregister(int gameIndex) {
    if (index_.erase(gameIndex) == 0) return;
    // The search always succeeds, because an index just erased from index_ was added to order_ by
    // the same Register call.
    order_.erase(std::find(order_.begin(), order_.end(), gameIndex));
}

bool WorldPlayerSyncController::IsMyIndex(int gameIndex) const {
    return roomDetailData_ != nullptr && roomDetailData_->myIndex == gameIndex;
}

UserController* WorldPlayerSyncController::MyUserController() const {
    if (!roomDetailData_) return nullptr;
    return GetMember<UserController>(roomDetailData_->myIndex);
}

IUserMember* WorldPlayerSyncController::MyMemberController() { return MyUserController(); }

void WorldPlayerSyncController::Clear() {
    // Objects are destroyed while their handles can still be resolved; the containers are emptied
    // afterwards.
    for (const auto& [index, member] : RoomMembers()) engine::Destroy(member->gameObject());
    index_.clear();
    order_.clear();
    roomDetailData_.reset();
}

}  // namespace Zelk::Scene::Play::Controller
