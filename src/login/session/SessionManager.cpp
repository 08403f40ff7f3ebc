/*
 * Keeps the client's copy of the signed-in player and answers questions about it. The constructor
 * registers for the server's pushes and offers this object to the lookups and the user-data store;
 * the destructor withdraws both offers. LoadSessionData fills the record with quest details and
 * the manager with map nodes, over the connection that BindConnection ties to a UserDataLink. The
 * record may be null, so methods that read it test for that first. Map nodes and friends live
 * beside the record, so storing another record leaves them in place.
 */
#include "login/session/SessionManager.hpp"

#include <spdlog/spdlog.h>

#include <stdexcept>

#include "engine/SettingsStore.hpp"
#include "foundation/DataNotificationManager.hpp"
#include "foundation/userdata/DataManager.hpp"
#include "network/QuorloRequestCode.hpp"
#include "network/RPGRequestCode.hpp"
#include "network/RPGResponseCode.hpp"
#include "network/SocketManager.hpp"
#include "network/ZelkRequestCode.hpp"
#include "network/ZelkResponseCode.hpp"
#include "network/metadata/UserDataLink.hpp"
#include "network/metadata/ZelkExtension.hpp"

using Zelk::Common::Manager::DataManager;

namespace {

// Read and written by CheckUserId. Under another key each device would look like a first sign-in,
// and nothing would be cleared.
constexpr const char* kUserIdSetting = "UserId";

}  // namespace

SessionManager::SessionManager() {
    RegisterPushes();
    // The lookups' quest-variable substitution and the skill quick slots read this session.
    Zelk::Common::Extension::ZelkExtension::SetSessionSource([] {
        // Looked up at each call rather than captured, so the source follows whatever record is
        // current and yields null without a manager.
        auto* manager = SessionManager::Instance();
        return manager != nullptr ? manager->Session() : nullptr;
    });
    if (auto* store = DataManager::Instance()) store->SetWeaponPageSource(this);
}

SessionManager::~SessionManager() {
    // Must come before the disposal below: the link's callback sees the expired token and returns
    // without touching members.
    alive_.reset();
    linkLifetime_.Dispose();
    userDataLink_.reset();
    // The lookups and the store may outlive this object, so neither may keep a way back into it.
    Zelk::Common::Extension::ZelkExtension::SetSessionSource({});
    if (auto* store = DataManager::Instance()) store->SetWeaponPageSource(nullptr);
}

bool SessionManager::IsFriend(int64_t id) const {
    if (!friendDatas) return false;
    for (const auto& entry : *friendDatas) {
        if (entry.id == id) return true;
    }
    return false;
}

// The meta-data gives the category, and only that category's slots are scanned. The result points
// into the record's own inventory, so use it at once and don't keep it across pushes or a new
// sign-in.
SessionManager::ZelkItemData* SessionManager::GetInventoryItem(int itemTypeId) {
    if (!session) return nullptr;
    const auto itemType = Zelk::Common::Extension::ZelkExtension::ToItemType(itemTypeId);
    if (!itemType) return nullptr;
    const auto category = session->inventory.find(itemType->itemCategory);
    if (category == session->inventory.end()) return nullptr;
    for (auto& [slot, item] : category->second.items) {
        if (item.itemTypeId == itemTypeId) return &item;
    }
    return nullptr;
}

void SessionManager::UpdateCash(int cash) {
    if (!session) {
        spdlog::warn("cash update without a session; ignored");
        return;
    }
    session->cash = cash;
    OnUpdateCash.Raise(cash);
}

std::vector<Zelk::Common::Manager::EquippedSkillItem> SessionManager::EquippedItems() const {
    std::vector<Zelk::Common::Manager::EquippedSkillItem> items;
    if (!session) return items;
    // Builds copies, so the caller may keep them while pushes change the record. Only the skill
    // ids are taken; their keys are dropped.
    for (const auto& [code, item] : session->itemEquipments) {
        Zelk::Common::Manager::EquippedSkillItem entry;
        entry.equipCode = code;
        entry.itemId = item.itemId;
        for (const auto& [key, skillId] : item.skills) entry.skillIds.push_back(skillId);
        items.push_back(std::move(entry));
    }
    return items;
}

engine::Subscription SessionManager::SubscribeWeaponIndex(std::function<void(int)> handler) const {
    // Subscribing does not change the session's state; the event list is its own.
    return const_cast<SessionManager*>(this)->OnUpdateWeaponIndex.SubscribeScoped(std::move(handler));
}

void SessionManager::BindConnection(SocketManager& socket) {
    // Binding the same live connection again changes nothing, so callers may repeat the call.
    if (userDataLink_ && boundSocket_.Get() == &socket) return;
    // The old subscription goes before the new link is built, because its callback resets
    // userDataLink_ and boundSocket_ and would otherwise wipe the new values.
    linkLifetime_.Dispose();
    userDataLink_.reset();
    boundSocket_ = engine::Handle<SocketManager>(&socket);
    userDataLink_ = std::make_unique<Zelk::Common::Manager::UserDataLink>(socket);
    // The link reaches the connection directly: it goes when the connection goes.
    std::weak_ptr<int> alive = alive_;
    linkLifetime_ = engine::Subscription([this, alive] {
        if (alive.expired()) return;
        userDataLink_.reset();
        boundSocket_.Reset();
    });
    linkLifetime_.AddTo(socket);
}

bool SessionManager::HasBoundConnection() const { return userDataLink_ != nullptr && boundSocket_.Get() != nullptr; }

SocketManager* SessionManager::Connection() const {
    // The bound connection wins; the singleton is the fallback, and the result can still be null.
    if (SocketManager* bound = boundSocket_.Get()) return bound;
    return SocketManager::Instance();
}

engine::Task<void> SessionManager::LoadSessionData() {
    SocketManager* socket = Connection();
    if (socket == nullptr) throw std::runtime_error("the session data cannot load without a connection");
    if (!HasBoundConnection()) BindConnection(*socket);
    // The record being loaded; a sign-in during the awaits does not redirect the answers.
    const std::shared_ptr<ZelkLoginData> record = session;
    if (!record) throw std::runtime_error("the session data cannot load before a sign-in");

    socket->Request(QuorloRequestCode::REQUEST_CODE_FRIEND_LIST);

    // Built from the ids as they stand now; a quest started during the await is not in this
    // request.
    std::optional<Zelk::Network::RequestObject> questIds{Zelk::Network::RequestObject(record->startedQuestIds)};
    std::vector<int32_t> detailAnswer;
    detailAnswer.push_back(static_cast<int32_t>(RPGResponseCode::RESPONSE_CODE_QUEST_DETAIL_LIST));
    auto details = co_await socket->RequestWithDataAsync<std::vector<Rpg::Network::Data::QuestDetailData>>(
        static_cast<int32_t>(RPGRequestCode::REQUEST_CODE_QUEST_DETAIL_LIST), std::move(questIds), std::move(detailAnswer));
    // A missing list is only logged, so the world map is still requested. An empty list is a valid
    // answer that stores nothing.
    if (details) {
        for (const auto& detail : *details) {
            record->startedQuestDetailDatas.insert_or_assign(
                detail.questId, std::make_shared<Rpg::Network::Data::QuestDetailData>(detail));
        }
    } else {
        spdlog::warn("quest detail answer without its list; no details stored");
    }

    // The connection may have gone while the first answer was awaited.
    socket = Connection();
    if (socket == nullptr) throw std::runtime_error("the connection went while the session data loaded");
    std::vector<int32_t> mapAnswer;
    mapAnswer.push_back(static_cast<int32_t>(ZelkResponseCode::RESPONSE_CODE_WORLDMAP));
    auto nodes = co_await socket->RequestAsync<std::vector<WorldmapData>>(ZelkRequestCode::REQUEST_CODE_WORLDMAP,
                                                                          std::move(mapAnswer));
    if (nodes) {
        for (const auto& node : *nodes) StoreWorldMapNode(std::make_shared<WorldmapData>(node));
    } else {
        spdlog::warn("world map answer without its list; no nodes stored");
    }
}

// Both maps share one node object, so a change made through one shows in the other. The grid key
// holds the row in x and the column in y: row 2, column 5 becomes (2, 5) and sorts before (3, 0).
void SessionManager::StoreWorldMapNode(const std::shared_ptr<WorldmapData>& node) {
    worldMapDatas.insert_or_assign(node->mapId, node);
    WorldMapDatasColRow.insert_or_assign(
        engine::Vector2(static_cast<float>(node->rowIndex), static_cast<float>(node->colIndex)), node);
}

bool SessionManager::CheckUserId(bool appleSignIn) {
    if (!session) return false;
    engine::SettingsStore& settings = engine::SettingsStore::Instance();
    // The value -1 stands for "nobody signed in here yet", whether the key is absent or holds it.
    const int remembered = settings.HasKey(kUserIdSetting) ? settings.GetInt(kUserIdSetting, -1) : -1;
    if (remembered == session->id) return false;
    // Stored before the first-sign-in test, so that a first sign-in is remembered too. With 7
    // remembered and 9 signing in, 9 is stored and the data cleared; with nothing remembered, 9 is
    // stored and the data stays.
    settings.SetInt(kUserIdSetting, session->id);
    if (remembered == -1) return false;
    DataManager* store = DataManager::Instance();
    if (store == nullptr) return false;
    // The clear belongs to the previous account; an Apple sign-in has already stored the new
    // account's Apple user id, which its next start needs for the silent sign-in.
    const std::string keptAppleUserId = appleSignIn ? store->AppleUserId() : std::string();
    store->ClearUserData();
    if (!keptAppleUserId.empty()) store->SetAppleUserId(keptAppleUserId);
    return true;
}
