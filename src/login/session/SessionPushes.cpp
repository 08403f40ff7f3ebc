// The server pushes that keep the session current, each applied before its change event.

#include <spdlog/spdlog.h>

#include <algorithm>

#include "app/SceneController.hpp"
#include "app/play/PlaySceneServices.hpp"
#include "engine/SettingsStore.hpp"
#include "foundation/DataNotificationManager.hpp"
#include "foundation/userdata/DataManager.hpp"
#include "login/providers/SocialLogin.hpp"
#include "login/session/SessionManager.hpp"
#include "network/QuorloResponseCode.hpp"
#include "network/RPGResponseCode.hpp"
#include "network/ZelkResponseCode.hpp"
#include "network/metadata/ZelkExtension.hpp"

using Zelk::Common::Manager::DataManager;
using Zelk::Network::Data::ZelkUserAttribute;
using Zelk::Scene::Play::PlaySceneServices;

namespace {

// Gives the enum's number as a compile-time int, which the case labels in ApplyIntPush need and
// which matches the int codes the hub delivers.
template <class E>
constexpr int Code(E code) {
    return static_cast<int>(code);
}

// Each code below is used twice, once to register in RegisterPushes and once in the filter of the
// handler for its payload type. A new push needs both, or it is either not delivered or dropped on
// arrival.
constexpr int kWorldMapUpdate = Code(ZelkResponseCode::RESPONSE_CODE_UPDATE_WORLDMAP);
constexpr int kInventory = Code(RPGResponseCode::RESPONSE_CODE_INVENTORY_UPDATE_ITEM);
constexpr int kLevelUp = Code(RPGResponseCode::RESPONSE_CODE_LEVELUP_USER);
constexpr int kAccExp = Code(RPGResponseCode::RESPONSE_CODE_UPDATE_ACCEXP);
constexpr int kQuestFinish = Code(RPGResponseCode::RESPONSE_CODE_QUEST_FINISH);
constexpr int kMoney = Code(RPGResponseCode::RESPONSE_CODE_UPDATE_RUBLE);
constexpr int kCash = Code(RPGResponseCode::RESPONSE_CODE_UPDATE_CASH);
constexpr int kSkills = Code(RPGResponseCode::RESPONSE_CODE_UPDATE_SKILLS);
constexpr int kItemMp = Code(ZelkResponseCode::RESPONSE_CODE_UPDATE_ITEM_MP);
constexpr int kQuestStart = Code(RPGResponseCode::RESPONSE_CODE_QUEST_START);
constexpr int kQuestVar = Code(RPGResponseCode::RESPONSE_CODE_UPDATE_QUEST_VAR);
constexpr int kAttribute = Code(RPGResponseCode::RESPONSE_CODE_UPDATE_ATTRIBUTE);
constexpr int kFriendList = Code(QuorloResponseCode::RESPONSE_CODE_COMMON_FRIEND_LIST);
constexpr int kEquipment = Code(RPGResponseCode::RESPONSE_CODE_UPDATE_EQUIPMENT);
constexpr int kBaseStat = Code(RPGResponseCode::RESPONSE_CODE_UPDATE_BASE_STAT);
constexpr int kCurrentStat = Code(RPGResponseCode::RESPONSE_CODE_UPDATE_CURRENT_STAT);
constexpr int kUserDeletion = Code(QuorloResponseCode::RESPONSE_CODE_USER_DELETION);
constexpr int kEquipItemSuccess = Code(RPGResponseCode::RESPONSE_CODE_EQUIP_ITEM_SUCCESS);

constexpr int kConsumableCategory = 0;  // ItemCategory::CONSUMABLE

// The payload type selects the hub, and with it the OnMessageReceived overload that will run. If
// that hub does not exist, the registration is skipped without a log line.
template <class T>
void Observe(int code, Quorlo::Common::IDataObserver<T>* observer) {
    if (auto* hub = Quorlo::Common::DataNotificationManager<T>::GetInstance()) hub->AddObserver(code, observer);
}

// Whether a room was entered and `gameIndex` is the local player's.
bool IsMyIndex(int gameIndex) {
    // The room is fetched at each call because it comes and goes with the play scene. Without one
    // the answer is false, so pushes about a room member are then ignored.
    auto* room = PlaySceneServices::Room();
    return room != nullptr && room->IsMyIndex(gameIndex);
}

// The record is there, or the push is skipped with a log line naming it.
template <class T>
bool Present(const std::shared_ptr<T>& data, int code) {
    if (data) return true;
    spdlog::warn("push {} without its record; skipped", code);
    return false;
}

}  // namespace

// Runs from the constructor. Several codes share a payload type and so arrive at one overload,
// which tells them apart by code: the Int64 list, for example, carries skills, item mp and the
// equip answer.
void SessionManager::RegisterPushes() {
    using namespace Zelk::Network::Data;
    using namespace Rpg::Network::Data;
    using namespace Quorlo::Network::Data;
    Observe<WorldmapData>(kWorldMapUpdate, this);
    Observe<std::vector<ZelkItemData>>(kInventory, this);
    Observe<LevelUpData>(kLevelUp, this);
    Observe<IntResponseData>(kAccExp, this);
    Observe<IntResponseData>(kQuestFinish, this);
    Observe<IntResponseData>(kMoney, this);
    Observe<IntResponseData>(kCash, this);
    Observe<std::vector<Int64ResponseData>>(kSkills, this);
    Observe<std::vector<Int64ResponseData>>(kItemMp, this);
    Observe<QuestDetailData>(kQuestStart, this);
    Observe<QuestVarData>(kQuestVar, this);
    Observe<std::vector<UpdateAttributeData>>(kAttribute, this);
    Observe<std::vector<FriendData>>(kFriendList, this);
    Observe<ZelkUserRoomMemberData>(kEquipment, this);
    Observe<std::vector<Zelk::UpdateStatData>>(kBaseStat, this);
    Observe<std::vector<Zelk::UpdateStatData>>(kCurrentStat, this);
    Observe<UserDeletionData>(kUserDeletion, this);
    // The equip answer resets a weapon's skill page in the user-data store.
    Observe<std::vector<Int64ResponseData>>(kEquipItemSuccess, this);
}

// ----------------------------------------------------------------------------- world map

void SessionManager::OnMessageReceived(int code, std::shared_ptr<WorldmapData> data) {
    // The code is tested before the record, so a foreign code returns silently and only a push
    // meant for this handler can log a missing record. The other handlers keep this order.
    if (code != kWorldMapUpdate || !Present(data, code)) return;
    // Needs no session, since the nodes are held by the manager. The node is stored before the HUD
    // is told, so the HUD can already find it.
    StoreWorldMapNode(data);
    if (auto* hud = PlaySceneServices::Hud()) hud->DiscoveredMap(data->mapId);
}

// ----------------------------------------------------------------------------- inventory

void SessionManager::OnMessageReceived(int code, std::shared_ptr<std::vector<ZelkItemData>> data) {
    if (code != kInventory || !Present(data, code)) return;
    if (!session) {
        spdlog::warn("inventory push without a session; ignored");
        return;
    }
    // Works on the pushed list itself and sets isNew on its items, so the event that follows
    // carries those marks to the observers.
    ApplyInventory(*data);
    OnUpdateItems.Raise(*data);
}

// Brings the record's slots in line with the pushed items. The caller must have checked the
// session. An amount is the slot's new total, not a difference: 0 empties the slot, any other
// value replaces or creates it. An item with an unknown type or category is skipped and the rest
// still apply.
void SessionManager::ApplyInventory(std::vector<ZelkItemData>& items) {
    for (auto& item : items) {
        const auto itemType = Zelk::Common::Extension::ZelkExtension::ToItemType(item.itemTypeId);
        if (!itemType) {
            spdlog::warn("inventory push names item type {}, which the meta-data lacks; item skipped", item.itemTypeId);
            continue;
        }
        const auto found = session->inventory.find(itemType->itemCategory);
        if (found == session->inventory.end()) {
            spdlog::warn("inventory push names category {}, which the session lacks; item skipped", itemType->itemCategory);
            continue;
        }
        auto& category = found->second;
        auto& slots = category.items;
        if (item.amount == 0) {
            slots.erase(item.slotId);
            // The category keeps its mark while another slot in it is new. When the last slot
            // goes, any_of on the empty map is false and the mark is cleared.
            const bool anyNew = std::any_of(slots.begin(), slots.end(), [](const auto& slot) { return slot.second.isNew; });
            if (!anyNew) category.isNew = false;
        } else if (auto held = slots.find(item.slotId); held != slots.end()) {
            // Compared before the slot is overwritten, as the old amount is lost after that. With
            // 5 held, a push of 8 marks item and category as new; a push of 2 only replaces the
            // item and leaves the category's mark alone.
            if (held->second.amount < item.amount) {
                category.isNew = true;
                item.isNew = true;
            }
            held->second = item;
        } else {
            category.isNew = true;
            item.isNew = true;
            slots.insert_or_assign(item.slotId, item);
            // Only an item entering an unused slot is offered to the quick slots; a stack that
            // merely grows is not. The meta-data must also have a consumable entry for the type.
            if (itemType->itemCategory == kConsumableCategory && itemType->consumable) {
                if (auto* store = DataManager::Instance()) store->SetQuickSlotDataAuto(item.itemId);
            }
        }
    }
}

// ----------------------------------------------------------------------------- level and experience

void SessionManager::OnMessageReceived(int code, std::shared_ptr<Rpg::Network::Data::LevelUpData> data) {
    if (code != kLevelUp || !Present(data, code)) return;
    if (!session) return;
    // Only the local player's own level-up, and only while it has a member in the room.
    auto* room = PlaySceneServices::Room();
    auto* mine = room != nullptr ? room->MyMemberController() : nullptr;
    // Level-ups of other members in the room end here.
    if (mine == nullptr || mine->GameIndex() != data->gameIndex) return;
    if (!data->expGuageData) {
        spdlog::warn("level-up push {} without its experience gauge; skipped", code);
        return;
    }
    // Placed after the gauge check, so a skipped push shows no effect.
    mine->InstantiateFX(CharacterFXPath::FX_PRF_C_LevelUp);
    const auto& gauge = *data->expGuageData;
    // All four values are stored before either event, so observers never see the new level with
    // the old experience bounds. This path raises no OnGainUpdateExp.
    session->level = gauge.level;
    session->startAccExp = gauge.startAccExp;
    session->accExp = gauge.accExp;
    session->goalAccExp = gauge.goalAccExp;
    OnLevelUp.Raise(*data);
    OnUpdateExp.Raise(gauge.accExp);
}

void SessionManager::OnMessageReceived(int code, std::shared_ptr<Quorlo::Network::Data::IntResponseData> data) {
    // This list must match the cases in ApplyIntPush: a code missing here never reaches its case.
    if (code != kAccExp && code != kQuestFinish && code != kMoney && code != kCash) return;
    if (!Present(data, code)) return;
    if (!session) {
        spdlog::warn("push {} without a session; ignored", code);
        return;
    }
    ApplyIntPush(code, data->value);
}

// Expects a session, which its caller has checked. The value is the new total for money, cash and
// experience, but a quest id for a finished quest.
void SessionManager::ApplyIntPush(int code, int value) {
    switch (code) {
        case kMoney:
            session->money = value;
            OnUpdateMoney.Raise(value);
            break;
        case kCash:
            session->cash = value;
            OnUpdateCash.Raise(value);
            break;
        case kAccExp: {
            // 32-bit arithmetic as the server's counters; the gain may be 0 or negative.
            const int gain = static_cast<int>(static_cast<uint32_t>(value) - static_cast<uint32_t>(session->accExp));
            OnGainUpdateExp.Raise(gain);
            session->accExp = value;
            OnUpdateExp.Raise(value);
            break;
        }
        case kQuestFinish: {
            // Drops the quest from the id list, the details and the bookmarks, so the three stay
            // in step. An id that is not in the list leaves it unchanged, and no change event is
            // raised here.
            auto& ids = session->startedQuestIds;
            if (const auto found = std::find(ids.begin(), ids.end(), value); found != ids.end()) ids.erase(found);
            session->startedQuestDetailDatas.erase(value);
            if (auto* store = DataManager::Instance()) store->RemoveQuestBookmarkData(value);
            break;
        }
        default:
            break;
    }
}

// ----------------------------------------------------------------------------- skills, mp, equip answer

void SessionManager::OnMessageReceived(int code, std::shared_ptr<std::vector<Quorlo::Network::Data::Int64ResponseData>> data) {
    if (code != kSkills && code != kItemMp && code != kEquipItemSuccess) return;
    if (!Present(data, code)) return;
    // Handled before the session check because it touches only the user-data store. The values are
    // passed on in the order they came.
    if (code == kEquipItemSuccess) {
        std::vector<int64_t> values;
        for (const auto& entry : *data) values.push_back(entry.value);
        if (auto* store = DataManager::Instance()) store->OnEquipItemSuccess(code, values);
        return;
    }
    if (!session) {
        spdlog::warn("push {} without a session; ignored", code);
        return;
    }
    if (code == kSkills) {
        // The push replaces the whole list, so an empty one leaves no usable skills. The 64-bit
        // values are narrowed to the 32-bit ids the record holds.
        session->usableSkillList.clear();
        for (const auto& entry : *data) session->usableSkillList.push_back(static_cast<int32_t>(entry.value));
        OnUpdateSkill.Raise(session->usableSkillList);
        return;
    }
    // The list is read by position: the item id first, its new mp second. Entries 41 and 7 set the
    // mp of equipped item 41 to 7; a shorter list is ignored.
    if (data->size() < 2) return;
    const int64_t itemId = (*data)[0].value;
    // Stops at the first equipped item with that id. If none has it, nothing changes and no event
    // is raised.
    for (auto& [slot, item] : session->itemEquipments) {
        if (item.itemId != itemId) continue;
        item.mp = static_cast<int32_t>((*data)[1].value);
        OnUpdateMp.Raise(item);
        return;
    }
}

// ----------------------------------------------------------------------------- quests

void SessionManager::OnMessageReceived(int code, std::shared_ptr<Rpg::Network::Data::QuestDetailData> data) {
    if (code != kQuestStart || !Present(data, code)) return;
    if (!session) {
        spdlog::warn("push {} without a session; ignored", code);
        return;
    }
    session->startedQuestIds.push_back(data->questId);
    // Keeps the pushed object itself, and later variable pushes write into it. An entry already
    // stored for this quest is replaced.
    session->startedQuestDetailDatas.insert_or_assign(data->questId, data);
    // A newly started quest is bookmarked while fewer than two quests are.
    if (auto* store = DataManager::Instance()) {
        const auto& marks = store->QuestBookmarkDatas();
        // With one bookmark the new quest becomes the second; with two, or if it is already
        // marked, the bookmarks stay as they are.
        if (std::find(marks.begin(), marks.end(), data->questId) == marks.end() && marks.size() <= 1) {
            store->AddQuestBookmarkData(data->questId);
        }
    }
}

void SessionManager::OnMessageReceived(int code, std::shared_ptr<Rpg::Network::Data::QuestVarData> data) {
    if (code != kQuestVar || !Present(data, code)) return;
    if (!session) return;
    const auto found = session->startedQuestDetailDatas.find(data->questId);
    // A variable only makes sense for a quest whose details are stored, so for any other quest the
    // push is dropped without an event.
    if (found == session->startedQuestDetailDatas.end() || !found->second) return;
    // Adds the variable or overwrites its value, so one not sent with the details is accepted too.
    found->second->vars.insert_or_assign(data->varId, data->value);
    OnUpdateQuestVar.Raise(*data);
}

// ----------------------------------------------------------------------------- attributes and equipment

void SessionManager::OnMessageReceived(int code, std::shared_ptr<std::vector<Rpg::Network::Data::UpdateAttributeData>> data) {
    if (code != kAttribute || !Present(data, code)) return;
    if (!session) {
        spdlog::warn("push {} without a session; ignored", code);
        return;
    }
    // Entries apply in list order and each raises its own event, so a list with a weapon index and
    // a money entry raises two. Other attribute codes are passed over.
    for (const auto& entry : *data) {
        if (entry.attributeCode == ZelkUserAttribute::EQUIP_WEAPON_INDEX) {
            // The entry may concern another member of the room; skipping it must not end the loop,
            // as later entries may still apply.
            if (!IsMyIndex(entry.gameIndex)) continue;
            session->equipWeaponIndex = entry.attributeValue;
            OnUpdateWeaponIndex.Raise(entry.attributeValue);
        } else if (entry.attributeCode == ZelkUserAttribute::MONEY) {
            session->money = entry.attributeValue;
            OnUpdateMoney.Raise(entry.attributeValue);
        }
    }
}

void SessionManager::OnMessageReceived(int code, std::shared_ptr<Zelk::Network::Data::ZelkUserRoomMemberData> data) {
    if (code != kEquipment || !Present(data, code)) return;
    if (!session) return;
    if (!IsMyIndex(data->gameIndex)) return;
    // Equipment and index are both stored before the event, so an observer that calls
    // EquippedItems from its handler reads the new set. The event is raised even when the index is
    // unchanged, which lets it announce an equipment change as well.
    session->itemEquipments = data->itemEquipments;
    session->equipWeaponIndex = data->equipWeaponIndex;
    OnUpdateWeaponIndex.Raise(session->equipWeaponIndex);
}

void SessionManager::OnMessageReceived(int code, std::shared_ptr<std::vector<Zelk::UpdateStatData>> data) {
    if (code != kBaseStat && code != kCurrentStat) return;
    if (!Present(data, code)) return;
    if (!session) {
        spdlog::warn("push {} without a session; ignored", code);
        return;
    }
    // A reference, so the loop below writes straight into the record's map. Stats the push does
    // not name keep their values: a push with one stat changes one entry.
    StatMap& stats = code == kBaseStat ? session->baseStatMap : session->currentStatMap;
    for (const auto& entry : *data) stats.insert_or_assign(entry.stat, entry.attributeValue);
    if (code == kBaseStat) {
        OnUpdateBaseStat.Raise(*data);
    } else {
        OnUpdateCurrentStat.Raise(session->currentStatMap);
    }
}

// ----------------------------------------------------------------------------- friends and deletion

void SessionManager::OnMessageReceived(int code, std::shared_ptr<std::vector<FriendData>> data) {
    if (code != kFriendList || !Present(data, code)) return;
    // Replaces the list as a whole and needs no session. Whoever still holds the earlier pointer
    // keeps the earlier list, and an empty push gives an empty list rather than null.
    friendDatas = data;
}

void SessionManager::OnMessageReceived(int code, std::shared_ptr<Quorlo::Network::Data::UserDeletionData> data) {
    if (code != kUserDeletion || !Present(data, code)) return;
    if (!session) return;
    if (!data->userData) {
        spdlog::warn("deletion push {} without its user; skipped", code);
        return;
    }
    // Only the deletion of the signed-in account itself goes further; a notice about another user
    // changes nothing.
    if (data->userData->id != session->id) return;
    // The provider is fetched and logged out before the remembered social type is deleted, and the
    // splash scene is loaded last, once both are done. Without a current provider only the log-out
    // is left out.
    if (auto provider = SocialLogin::GetCurrentSocial()) provider->LogOut();
    engine::SettingsStore::Instance().DeleteKey(SocialLogin::kSocialTypeSetting);
    Zelk::Common::Controller::SceneController::Instance()->Load(Zelk::Common::Data::Enums::SceneType::Splash);
}
