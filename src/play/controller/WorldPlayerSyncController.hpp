#pragma once
// The registry of the current room: the room record last entered and every member by game
// index, in the order they were registered. It creates itself on first use, survives scene
// loads, and ends itself when a scene other than "PlayScene" is loaded. A new connection (a
// channel change) empties it and forgets the record: the members of the old channel's room
// are gone on the new one.

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "app/play/PlaySceneServices.hpp"
#include "engine/Handle.hpp"
#include "engine/Subscription.hpp"
#include "foundation/util/PersistentSingleton.hpp"
#include "network/records/zelk/ZelkRoomDetailData.hpp"
#include "play/member/RoomMemberController.hpp"

class SocketManager;
class UserController;
class MonsterController;
class ObjectController;

namespace Zelk::Scene::Play::Controller {

class WorldPlayerSyncController : public Zelk::Common::Util::PersistentSingleton<WorldPlayerSyncController>,
                                  public IWorldPlayerSync {
public:
    using RoomRecord = std::shared_ptr<Zelk::Network::Data::ZelkRoomDetailData>;

    const RoomRecord& RoomDetailData() const { return roomDetailData_; }
    // Stores the record and adds its map to the player's visited maps.
    void SetRoomDetailData(RoomRecord record);

    // Game indexes in registration order; members whose object is gone are skipped.
    std::vector<std::pair<int, RoomMemberController*>> RoomMembers() const;
    std::vector<int> MemberIndexes() const;
    std::vector<std::pair<int, UserController*>> Users() const;
    std::vector<std::pair<int, MonsterController*>> Monsters() const;
    std::vector<std::pair<int, ObjectController*>> Objects() const;
    std::size_t MemberCount() const { return order_.size(); }

    // The member under `gameIndex`, or null.
    RoomMemberController* Find(int gameIndex) const;
    bool Contains(int gameIndex) const { return index_.contains(gameIndex); }
    template <class T>
    T* GetMember(int gameIndex) const {
        return dynamic_cast<T*>(Find(gameIndex));
    }
    // Registers a member; a registered index is left as it is (false).
    bool Register(int gameIndex, RoomMemberController& member);
    void Unregister(int gameIndex);

    UserController* MyUserController() const;
    IUserMember* MyMemberController() override;
    bool IsMyIndex(int gameIndex) const override;

    int BossIndex() const { return bossIndex; }
    void SetBossIndex(int index) { bossIndex = index; }
    int bossIndex = 0;  // -1 once a room was entered and no boss is known

    // Destroys every member's object and forgets the room.
    void Clear();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    template <class T>
    std::vector<std::pair<int, T*>> Filter() const {
        std::vector<std::pair<int, T*>> found;
        for (const auto& [index, member] : RoomMembers()) {
            if (auto* t = dynamic_cast<T*>(member)) found.emplace_back(index, t);
        }
        return found;
    }

    // Empties the registry on each new connection of the scene's connection.
    void WatchConnection();

    RoomRecord roomDetailData_;
    std::vector<int> order_;
    std::unordered_map<int, engine::Handle<RoomMemberController>> index_;
    engine::Subscription sceneLoaded_;
    engine::Handle<::SocketManager> socket_;
    uint64_t connectedId_ = 0;
};

}  // namespace Zelk::Scene::Play::Controller
