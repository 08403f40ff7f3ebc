#pragma once
// The signed-in player as the client knows it: the record the server sent at sign-in, kept
// current from the server's pushes, with the discovered world-map nodes, the friend list and
// the auto-attack switch.
//
//   auto* session = SessionManager::Instance();          // created on first use, lives for the process
//   session->BindConnection(socket);                     // once the connection exists
//   session->SetSession(login);                          // after the answers 10003 / 10004
//   co_await session->LoadSessionData();                 // friends, quest details, world map
//   session->OnUpdateMoney.SubscribeScoped(...).AddTo(*this);
//
// A push is applied to the record first, then its change event is raised (only
// OnGainUpdateExp comes before the new experience is stored), all on the main thread. The
// session registers its pushes when it is created, which the start-up road does before any
// play-scene screen registers for the same codes, so observers of those codes always see the
// updated record. A push that needs a record or sub-record that is missing is skipped and
// logged. The pushes that act on the play scene reach it through PlaySceneServices and do
// nothing while it has no room or HUD.

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "engine/Handle.hpp"
#include "engine/Math.hpp"
#include "engine/Task.hpp"
#include "foundation/IDataObserver.hpp"
#include "foundation/Singleton.hpp"
#include "foundation/userdata/UserDataEvent.hpp"
#include "foundation/userdata/UserDataLinks.hpp"
#include "network/codec/OrderedMap.hpp"
#include "network/records/common/FriendData.hpp"
#include "network/records/common/Int64ResponseData.hpp"
#include "network/records/common/IntResponseData.hpp"
#include "network/records/common/UserDeletionData.hpp"
#include "network/records/rpg/LevelUpData.hpp"
#include "network/records/rpg/QuestDetailData.hpp"
#include "network/records/rpg/QuestVarData.hpp"
#include "network/records/rpg/UpdateAttributeData.hpp"
#include "network/records/zelk/UpdateStatData.hpp"
#include "network/records/zelk/WorldmapData.hpp"
#include "network/records/zelk/ZelkItemData.hpp"
#include "network/records/zelk/ZelkLoginData.hpp"
#include "network/records/zelk/ZelkUserRoomMemberData.hpp"

class SocketManager;
namespace Zelk::Common::Manager {
class UserDataLink;
}

class SessionManager : public Quorlo::Common::Singleton<SessionManager>,
                       public Quorlo::Common::IDataObserver<std::vector<Zelk::Network::Data::ZelkItemData>>,
                       public Quorlo::Common::IDataObserver<Rpg::Network::Data::LevelUpData>,
                       public Quorlo::Common::IDataObserver<Quorlo::Network::Data::IntResponseData>,
                       public Quorlo::Common::IDataObserver<std::vector<Quorlo::Network::Data::Int64ResponseData>>,
                       public Quorlo::Common::IDataObserver<Rpg::Network::Data::QuestDetailData>,
                       public Quorlo::Common::IDataObserver<Rpg::Network::Data::QuestVarData>,
                       public Quorlo::Common::IDataObserver<std::vector<Rpg::Network::Data::UpdateAttributeData>>,
                       public Quorlo::Common::IDataObserver<std::vector<Quorlo::Network::Data::FriendData>>,
                       public Quorlo::Common::IDataObserver<Zelk::Network::Data::ZelkUserRoomMemberData>,
                       public Quorlo::Common::IDataObserver<std::vector<Zelk::UpdateStatData>>,
                       public Quorlo::Common::IDataObserver<Zelk::Network::Data::WorldmapData>,
                       public Quorlo::Common::IDataObserver<Quorlo::Network::Data::UserDeletionData>,
                       public Zelk::Common::Manager::IWeaponPageSource {
public:
    using ZelkItemData = Zelk::Network::Data::ZelkItemData;
    using ZelkLoginData = Zelk::Network::Data::ZelkLoginData;
    using WorldmapData = Zelk::Network::Data::WorldmapData;
    using FriendData = Quorlo::Network::Data::FriendData;
    using StatMap = Zelk::Network::OrderedMap<Zelk::Network::Data::ZelkUserStat, int32_t>;
    template <class Payload>
    using Event = Zelk::Common::Manager::UserDataEvent<Payload>;

    // Orders the grid keys of WorldMapDatasColRow (row first, then column).
    struct GridLess {
        bool operator()(const engine::Vector2& a, const engine::Vector2& b) const {
            return a.x != b.x ? a.x < b.x : a.y < b.y;
        }
    };
    using WorldMapById = Zelk::Network::OrderedMap<int32_t, std::shared_ptr<WorldmapData>>;
    using WorldMapByGrid = std::map<engine::Vector2, std::shared_ptr<WorldmapData>, GridLess>;

    // Change events, raised on the main thread after the push was applied.
    Event<std::vector<ZelkItemData>> OnUpdateItems;           // the pushed list
    Event<Rpg::Network::Data::LevelUpData> OnLevelUp;
    Event<int> OnUpdateExp;                                   // the new accumulated experience
    Event<int> OnGainUpdateExp;                               // new minus old, before it is stored
    Event<int> OnUpdateMoney;
    Event<int> OnUpdateCash;
    Event<int> OnUpdateWeaponIndex;
    Event<std::vector<int32_t>> OnUpdateSkill;                // the session's own list
    Event<Rpg::Network::Data::QuestVarData> OnUpdateQuestVar;
    Event<std::vector<Zelk::UpdateStatData>> OnUpdateBaseStat;  // the pushed changes
    Event<StatMap> OnUpdateCurrentStat;                       // the whole current-stat map
    Event<ZelkItemData> OnUpdateMp;                           // the equipped item whose mp changed

    // The signed-in player's record; nothing before the first sign-in. Set whole after each
    // sign-in answer and channel change; the setter only stores.
    const std::shared_ptr<ZelkLoginData>& Session() const { return session; }
    void SetSession(std::shared_ptr<ZelkLoginData> record) { session = std::move(record); }

    const WorldMapById& WorldMapDatas() const { return worldMapDatas; }
    WorldMapByGrid WorldMapDatasColRow;
    bool AutoAttackActive() const { return autoAttackActive; }
    void SetAutoAttackActive(bool active) { autoAttackActive = active; }
    // The friend list of the last push 10014; nothing before the first.
    const std::shared_ptr<std::vector<FriendData>>& FriendDatas() const { return friendDatas; }

    bool IsFriend(int64_t id) const;
    // The first item of the item type's inventory category whose type id matches; nothing
    // when there is none (or no session, or the type is not in the meta-data).
    ZelkItemData* GetInventoryItem(int itemTypeId);
    // Sets the session's cash and raises OnUpdateCash (the purchase manager's acceptance).
    void UpdateCash(int cash);

    // Friend list (request 28, its answer comes as push 10014), quest details (101100 with the
    // started quest ids) and world map (300611), in that order, over the bound connection (or
    // the scene's). Fails with the first awaited request that fails; what was stored before
    // stays stored.
    engine::Task<void> LoadSessionData();

    // Wires the connection for the user-data store: the text requester and the text answer
    // 100600 (a UserDataLink). Given up when that connection is destroyed or another is bound.
    void BindConnection(SocketManager& socket);
    bool HasBoundConnection() const;

    // The device's user check after a sign-in: compares the session's id with the plain
    // setting "UserId" (-1 when absent) and stores the new id when they differ; when another
    // account had signed in here before, clears the per-device user data. The Apple user id
    // that an Apple sign-in in progress (`appleSignIn`) has just stored belongs to the new
    // account and survives the clear. Returns true when the data was cleared.
    bool CheckUserId(bool appleSignIn);

    // Pushes, as the hub hands them on; a code that is not the handler's own does nothing.
    void OnMessageReceived(int code, std::shared_ptr<std::vector<ZelkItemData>> data) override;
    void OnMessageReceived(int code, std::shared_ptr<Rpg::Network::Data::LevelUpData> data) override;
    void OnMessageReceived(int code, std::shared_ptr<Quorlo::Network::Data::IntResponseData> data) override;
    void OnMessageReceived(int code, std::shared_ptr<std::vector<Quorlo::Network::Data::Int64ResponseData>> data) override;
    void OnMessageReceived(int code, std::shared_ptr<Rpg::Network::Data::QuestDetailData> data) override;
    void OnMessageReceived(int code, std::shared_ptr<Rpg::Network::Data::QuestVarData> data) override;
    void OnMessageReceived(int code, std::shared_ptr<std::vector<Rpg::Network::Data::UpdateAttributeData>> data) override;
    void OnMessageReceived(int code, std::shared_ptr<std::vector<FriendData>> data) override;
    void OnMessageReceived(int code, std::shared_ptr<Zelk::Network::Data::ZelkUserRoomMemberData> data) override;
    void OnMessageReceived(int code, std::shared_ptr<std::vector<Zelk::UpdateStatData>> data) override;
    void OnMessageReceived(int code, std::shared_ptr<WorldmapData> data) override;
    void OnMessageReceived(int code, std::shared_ptr<Quorlo::Network::Data::UserDeletionData> data) override;

    // What the skill quick slots of the user-data store read.
    int EquipWeaponIndex() const override { return session ? session->equipWeaponIndex : 0; }
    std::vector<Zelk::Common::Manager::EquippedSkillItem> EquippedItems() const override;
    engine::Subscription SubscribeWeaponIndex(std::function<void(int)> handler) const override;

    ~SessionManager() override;

private:
    friend class Quorlo::Common::Singleton<SessionManager>;
    SessionManager();

    void RegisterPushes();
    void StoreWorldMapNode(const std::shared_ptr<WorldmapData>& node);
    void ApplyInventory(std::vector<ZelkItemData>& items);
    void ApplyIntPush(int code, int value);
    SocketManager* Connection() const;

    std::shared_ptr<ZelkLoginData> session;
    WorldMapById worldMapDatas;
    bool autoAttackActive = false;
    std::shared_ptr<std::vector<FriendData>> friendDatas;

    engine::Handle<SocketManager> boundSocket_;
    std::unique_ptr<Zelk::Common::Manager::UserDataLink> userDataLink_;
    engine::Subscription linkLifetime_;
    // Expires when the session is destroyed, before its subscriptions are given up.
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};
