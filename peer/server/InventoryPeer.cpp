/*
 * Keeps one login record per connection, changes it as item requests come in and returns the
 * frames to send back. Answer is the way in: it turns away foreign codes, takes the mutex, builds
 * the record with Seed on a connection's first item request and hands it to one handler. The
 * handlers check first, then change the record and join their frames in sending order. They take
 * no lock, so they may run only under the one Answer holds. Worn pieces are copies of items that
 * stay in the bag, so equipping never empties a bag slot.
 */
#include "peer/server/InventoryPeer.hpp"

#include <algorithm>
#include <array>

#include "network/RPGRequestCode.hpp"
#include "network/RPGResponseCode.hpp"
#include "network/ZelkRequestCode.hpp"
#include "network/codec/ByteConverter.hpp"
#include "network/codec/ByteReader.hpp"
#include "network/records/common/Int64ResponseData.hpp"
#include "network/records/rpg/ItemAmountData.hpp"
#include "network/records/rpg/ItemUseData.hpp"
#include "network/records/rpg/UpdateAttributeData.hpp"
#include "network/records/zelk/UpdateStatData.hpp"
#include "network/records/zelk/ZelkUserRoomMemberData.hpp"
#include "peer/PeerWriter.hpp"
#include "peer/server/WorldPeer.hpp"

namespace Zelk::Peer {

namespace {

using Zelk::Network::ByteConverter;
using Zelk::Network::Data::ZelkItemData;
using Zelk::Network::Data::ZelkLoginData;
using Zelk::Network::Data::ZelkUserAttribute;
using Zelk::Network::Data::ZelkUserStat;

// These four are the keys of login.inventory. No bag is filled under 3, so code that visits the
// bags must walk the map and not count upward.
constexpr int32_t kConsumable = 0;
constexpr int32_t kEquipment = 1;
constexpr int32_t kQuest = 2;
constexpr int32_t kEtc = 4;
constexpr int32_t kBiscuit = 101;  // Immediate
constexpr int32_t kGrenade = 102;  // Object
constexpr int32_t kBone = 301;
constexpr int32_t kPebble = 401;
constexpr int32_t kHeal = 30;

int32_t Code(RPGResponseCode c) { return static_cast<int32_t>(c); }

// Every equipment type and its part (the sample tables' EquipmentItemType).
int32_t PartOf(int32_t typeId) {
    // The hundreds pick the part: 1102 / 100 is 11 and gives 30000, 1501 / 100 is 15 and gives
    // 30006. Type 201 is the one weapon outside that scheme. The 0 for other types lies below the
    // slots Equip accepts, so such an item fits nowhere.
    switch (typeId / 100) {
        case 11: return 30000;
        case 12: return 30003;
        case 13: return 30004;
        case 14: return 30005;
        case 15: return 30006;
        default: return typeId == 201 ? 30000 : 0;
    }
}

// Packs the records back to back with nothing between them and passes their number along, so an
// empty list gives a count of 0 and an empty body.
template <class T>
std::vector<uint8_t> ListFrame(int32_t code, const std::vector<T>& records) {
    std::vector<uint8_t> body;
    for (const auto& r : records) {
        const auto bytes = ByteConverter::ToByteArray(r, true);
        body.insert(body.end(), bytes.begin(), bytes.end());
    }
    return AnswerFrame(code, static_cast<int32_t>(records.size()), body);
}
template <class T>
std::vector<uint8_t> RecordFrame(int32_t code, const T& record) {
    return AnswerFrame(code, 0, ByteConverter::ToByteArray(record, true));
}
void Append(std::vector<uint8_t>& out, const std::vector<uint8_t>& frame) { out.insert(out.end(), frame.begin(), frame.end()); }

ZelkItemData Item(int64_t id, int32_t slot, int32_t typeId, int32_t amount, int32_t userId, int32_t level = 0, int32_t grade = 0) {
    ZelkItemData item;
    item.itemId = id;
    item.slotId = slot;
    item.userId = userId;
    item.itemTypeId = typeId;
    item.amount = amount;
    item.level = level;
    item.grade = grade;
    return item;
}

// The item and its category, by id.
std::pair<ZelkItemData*, int32_t> Find(ZelkLoginData& login, int64_t itemId) {
    // Both loops bind by reference, so the returned pointer leads into login itself and the
    // handlers' edits last. It is good only until that item is erased from its bag. An unknown id
    // gives a null pointer and category -1.
    for (auto& [category, inventory] : login.inventory) {
        for (auto& [slot, item] : inventory.items) {
            if (item.itemId == itemId) return {&item, category};
        }
    }
    return {nullptr, -1};
}

Rpg::Network::Data::UpdateAttributeData Attribute(int32_t gameIndex, ZelkUserAttribute code, int32_t value) {
    Rpg::Network::Data::UpdateAttributeData a;
    a.gameIndex = gameIndex;
    a.attributeCode = code;
    a.attributeValue = value;
    return a;
}

Zelk::UpdateStatData Stat(ZelkUserStat stat, int32_t value) {
    Zelk::UpdateStatData s;
    s.stat = stat;
    s.attributeValue = value;
    return s;
}

}  // namespace

void InventoryPeer::Seed(ZelkLoginData& login, int32_t playerId) {
    // Ids made here are this base plus an offset: player 1001 has base 100100 and biscuits 100108.
    // Offsets must differ and stay below 100, or two items could share an id and Find would stop
    // at the first.
    const int64_t base = static_cast<int64_t>(playerId) * 100;
    Rpg::Network::Data::ItemCategoryInventoryData consumables;
    consumables.maxSlotCount = 24;
    consumables.items.insert(0, Item(BiscuitIdOf(playerId), 0, kBiscuit, 5, playerId));
    consumables.items.insert(1, Item(base + 7, 1, kGrenade, 3, playerId));
    // Worn: what the world shows (the gun on page 0, the steel body, arms and legs), with the
    // bone sword on page 2 and the antenna pack added.
    auto worn = WorldPeer::PlayerEquipment(playerId);
    auto& gun = worn.at(30000);
    gun.level = 3;
    gun.grade = 2;
    gun.properties = {{3, 12}, {1, 0}, {6, -4}};
    gun.skills = {{2, 501}, {1, 777}};
    gun.mp = gun.maxMp = 20;
    worn.insert_or_assign(30002, Item(base + 51, 0, 1102, 1, playerId, 1, 1));
    worn.at(30002).mp = worn.at(30002).maxMp = 10;
    worn.insert_or_assign(30006, Item(base + 55, 0, 1501, 1, playerId, 1, 1));
    Rpg::Network::Data::ItemCategoryInventoryData equipment;
    equipment.maxSlotCount = 24;
    int32_t slot = 0;
    login.itemEquipments = {};
    // Each piece gets its bag slot before it is copied into the bag and into itemEquipments, so
    // both copies carry the same slotId. The bag's key must equal slotId, because Remove and Use
    // erase an emptied stack by it.
    for (auto& [part, item] : worn) {
        item.slotId = slot;
        equipment.items.insert(slot++, item);
        login.itemEquipments.insert(part, item);
    }
    for (const auto& [offset, type, level, grade] : std::vector<std::array<int32_t, 4>>{{9, 201, 1, 1}, {56, 1202, 1, 3}, {57, 1103, 2, 0}}) {
        equipment.items.insert(slot, Item(base + offset, slot, type, 1, playerId, level, grade));
        ++slot;
    }
    Rpg::Network::Data::ItemCategoryInventoryData quest;
    quest.maxSlotCount = 12;
    quest.items.insert(0, Item(base + 60, 0, kBone, 1, playerId));
    Rpg::Network::Data::ItemCategoryInventoryData etc;
    etc.maxSlotCount = 12;
    etc.items.insert(0, Item(base + 61, 0, kPebble, 4, playerId));
    login.inventory = {};
    login.inventory.insert(kConsumable, consumables);
    login.inventory.insert(kEquipment, equipment);
    login.inventory.insert(kQuest, quest);
    login.inventory.insert(kEtc, etc);
    login.equipWeaponIndex = 0;
    // Six primaries of 4 at level 1: 5 + 25 - 24 = 6 points left.
    login.baseStatMap = {{ZelkUserStat::MAX_HP, 120},        {ZelkUserStat::PHYSICAL_ATTACK, 10}, {ZelkUserStat::MAGICAL_ATTACK, 4},
                         {ZelkUserStat::PHYSICAL_DEFENSE, 6}, {ZelkUserStat::MAGICAL_DEFENSE, 3}, {ZelkUserStat::HIT_STAT, 5},
                         {ZelkUserStat::AVOID_STAT, 4},       {ZelkUserStat::INT, 4},             {ZelkUserStat::STR, 4},
                         {ZelkUserStat::CON, 4},              {ZelkUserStat::AGI, 4},             {ZelkUserStat::DEX, 4},
                         {ZelkUserStat::VIT, 4}};
    // Current values start as the base ones, then two differ: physical attack is 22 against a base
    // of 10, and MINING_DEFENSE has no base entry. RaiseStat adds 1 to each map separately, which
    // keeps such gaps.
    login.currentStatMap = login.baseStatMap;
    login.currentStatMap.insert_or_assign(ZelkUserStat::PHYSICAL_ATTACK, 22);
    login.currentStatMap.insert_or_assign(ZelkUserStat::MINING_DEFENSE, 2);
}

std::optional<std::vector<uint8_t>> InventoryPeer::Answer(const std::string& connection, int32_t playerId, int32_t gameIndex,
                                                          const RequestFrame& frame) {
    const int32_t code = frame.code;
    using R = RPGRequestCode;
    // Tested before the lock, so a foreign frame neither waits nor creates a player. To the caller
    // nullopt means no item request, while an empty vector means one that gets no answer.
    const bool ours = code == static_cast<int32_t>(R::REQUEST_CODE_EQUIP_ITEM) || code == static_cast<int32_t>(R::REQUEST_CODE_REMOVE_ITEM) ||
                      code == static_cast<int32_t>(R::REQUEST_CODE_USE_ITEM_IN_FIELD) ||
                      code == static_cast<int32_t>(R::REQUEST_CODE_INCREASE_STAT) ||
                      code == static_cast<int32_t>(ZelkRequestCode::REQUEST_CODE_CHANGE_WEAPON);
    if (!ours) return std::nullopt;
    // Held until the return, so one request is finished before another touches the map or a record
    // in it.
    std::lock_guard lock(mutex_);
    auto found = players_.find(connection);
    if (found == players_.end()) {
        ZelkLoginData login;
        login.level = 1;
        login.hp = login.maxHp = 120;
        Seed(login, playerId);
        // The session pushes after the sign-in gave one more biscuit.
        login.inventory.at(kConsumable).items.at(0).amount += 1;
        found = players_.emplace(connection, std::move(login)).first;
    }
    auto& login = found->second;
    // The handlers that read a body do so before they change the record, so a failed read leaves
    // the player as it was.
    try {
        if (code == static_cast<int32_t>(R::REQUEST_CODE_EQUIP_ITEM)) return Equip(login, gameIndex, frame);
        if (code == static_cast<int32_t>(R::REQUEST_CODE_REMOVE_ITEM)) return Remove(login, frame);
        if (code == static_cast<int32_t>(R::REQUEST_CODE_USE_ITEM_IN_FIELD)) return Use(login, gameIndex, frame);
        if (code == static_cast<int32_t>(R::REQUEST_CODE_INCREASE_STAT)) return RaiseStat(login, frame);
        return ChangeWeapon(login, gameIndex);
    } catch (const std::exception&) {
        return std::vector<uint8_t>{};  // a body it cannot read is not answered
    }
}

// Puts an item on a slot, or clears the slot when the id is -1. Whatever the slot held before is
// simply replaced here and can be worn again from the bag.
std::vector<uint8_t> InventoryPeer::Equip(ZelkLoginData& login, int32_t gameIndex, const RequestFrame& frame) {
    Zelk::Network::ByteReader reader(frame.body);
    const int64_t itemId = reader.GetInt64();
    const int32_t slot = reader.GetInt32();
    const auto fail = AnswerFrame(Code(RPGResponseCode::RESPONSE_CODE_EQUIP_ITEM_FAIL), 0, {});
    if (slot < 30000 || slot > 30006) return fail;
    if (itemId == -1) {
        if (login.itemEquipments.find(slot) == login.itemEquipments.end()) return fail;
        login.itemEquipments.erase(slot);
    } else {
        auto [item, category] = Find(login, itemId);
        if (item == nullptr || category != kEquipment) return fail;
        const int32_t part = PartOf(item->itemTypeId);
        // A weapon reports part 30000 but may go on pages 30000 to 30002, so type 1102 fits 30002
        // too. Type 1202 reports 30003 and fits that slot alone.
        const bool fits = part == 30000 ? slot <= 30002 : part == slot;
        if (!fits) return fail;
        // A weapon moved to another page leaves the page it was on.
        for (auto it = login.itemEquipments.begin(); it != login.itemEquipments.end(); ++it) {
            if (it->second.itemId == itemId) {
                // The key is copied before the erase, and the loop must end there because the
                // iterator's entry is gone. One match is enough, since this step keeps an item to
                // one slot.
                const int32_t held = it->first;
                login.itemEquipments.erase(held);
                break;
            }
        }
        login.itemEquipments.insert_or_assign(slot, *item);
    }
    Zelk::Network::Data::ZelkUserRoomMemberData member;
    member.gameIndex = gameIndex;
    member.id = login.id;
    member.hp = login.hp;
    member.maxHp = login.maxHp;
    member.level = login.level;
    member.itemEquipments = login.itemEquipments;
    member.equipWeaponIndex = login.equipWeaponIndex;
    auto out = RecordFrame(Code(RPGResponseCode::RESPONSE_CODE_UPDATE_EQUIPMENT), member);
    Quorlo::Network::Data::Int64ResponseData id, code;
    id.value = itemId;
    code.value = slot;
    Append(out, ListFrame(Code(RPGResponseCode::RESPONSE_CODE_EQUIP_ITEM_SUCCESS), std::vector{id, code}));
    return out;
}

std::vector<uint8_t> InventoryPeer::Remove(ZelkLoginData& login, const RequestFrame& frame) {
    Zelk::Network::ByteReader reader(frame.body);
    const int64_t itemId = reader.GetInt64();
    const int32_t amount = reader.GetInt32();
    const auto fail = AnswerFrame(Code(RPGResponseCode::RESPONSE_CODE_REMOVE_ITEM_FAIL), 0, {});
    auto [item, category] = Find(login, itemId);
    // A negative amount would enlarge the stack and one above it would leave it below zero. A worn
    // item is refused because itemEquipments holds its own copy, which would outlive the one in
    // the bag.
    if (item == nullptr || amount <= 0 || amount > item->amount || login.IsEquipped(itemId)) return fail;
    item->amount -= amount;
    // Copied now, because the erase below destroys what item points to. Discarding 4 of 4 pebbles
    // therefore still pushes the item, with amount 0.
    ZelkItemData pushed = *item;
    Rpg::Network::Data::ItemAmountData left;
    left.itemId = itemId;
    left.amount = item->amount;
    if (item->amount == 0) login.inventory.at(category).items.erase(item->slotId);
    auto out = ListFrame(Code(RPGResponseCode::RESPONSE_CODE_INVENTORY_UPDATE_ITEM), std::vector{pushed});
    Append(out, RecordFrame(Code(RPGResponseCode::RESPONSE_CODE_REMOVE_ITEM_SUCCESS), left));
    return out;
}

std::vector<uint8_t> InventoryPeer::Use(ZelkLoginData& login, int32_t gameIndex, const RequestFrame& frame) {
    Zelk::Network::ByteReader reader(frame.body);
    const int64_t itemId = reader.GetInt64();
    auto [item, category] = Find(login, itemId);
    if (item == nullptr || category != kConsumable || item->itemTypeId != kBiscuit || item->amount <= 0) {
        return AnswerFrame(Code(RPGResponseCode::RESPONSE_CODE_USE_ITEM_FAIL), 0, {});
    }
    item->amount -= 1;
    ZelkItemData pushed = *item;
    if (item->amount == 0) login.inventory.at(category).items.erase(item->slotId);
    auto out = ListFrame(Code(RPGResponseCode::RESPONSE_CODE_INVENTORY_UPDATE_ITEM), std::vector{pushed});
    Rpg::Network::Data::ItemUseData use;
    use.gameIndex = gameIndex;
    use.itemTypeId = kBiscuit;
    Append(out, RecordFrame(Code(RPGResponseCode::RESPONSE_CODE_ITEM_USE), use));
    // At 100 of 120 the sum 130 is cut to 120. A player at full health still spends the biscuit,
    // and the push repeats 120.
    login.hp = std::min(login.maxHp, login.hp + kHeal);
    Append(out, ListFrame(Code(RPGResponseCode::RESPONSE_CODE_UPDATE_ATTRIBUTE),
                          std::vector{Attribute(gameIndex, ZelkUserAttribute::HP, login.hp)}));
    return out;
}

// Moves to the next page that has a weapon, wrapping after page 2. With weapons on 0 and 2, page 0
// skips the empty page 1 and takes 2, and page 2 goes to (2 + 1) % 3 = 0. When no other page is
// filled, the index stays and nothing is sent.
std::vector<uint8_t> InventoryPeer::ChangeWeapon(ZelkLoginData& login, int32_t gameIndex) {
    const int32_t current = login.equipWeaponIndex;
    for (int32_t step : {1, 2}) {
        const int32_t page = (current + step) % 3;
        if (login.itemEquipments.find(30000 + page) == login.itemEquipments.end()) continue;
        login.equipWeaponIndex = page;
        return ListFrame(Code(RPGResponseCode::RESPONSE_CODE_UPDATE_ATTRIBUTE),
                         std::vector{Attribute(gameIndex, ZelkUserAttribute::EQUIP_WEAPON_INDEX, page)});
    }
    return {};
}

std::vector<uint8_t> InventoryPeer::RaiseStat(ZelkLoginData& login, const RequestFrame& frame) {
    Zelk::Network::ByteReader reader(frame.body);
    const auto stat = static_cast<ZelkUserStat>(reader.GetInt32());
    if (login.GetRemainingPoint() <= 0) return {};
    auto raise = [&login](ZelkUserStat s) {
        auto it = login.baseStatMap.find(s);
        // A stat missing from a map counts as 0 there. MINING_DEFENSE after Seed thus gets a base
        // of 1 while its current value goes from 2 to 3.
        const int32_t value = (it == login.baseStatMap.end() ? 0 : it->second) + 1;
        login.baseStatMap.insert_or_assign(s, value);
        auto current = login.currentStatMap.find(s);
        login.currentStatMap.insert_or_assign(s, (current == login.currentStatMap.end() ? 0 : current->second) + 1);
        return Stat(s, value);
    };
    std::vector<Zelk::UpdateStatData> changes{raise(stat)};
    // The range covers the six primaries, which use up the point by growing themselves. Other
    // stats do not, so STR has to rise along with them.
    const bool primary = static_cast<int32_t>(stat) >= 31000 && static_cast<int32_t>(stat) <= 31005;
    // A main stat raised through its row spends a point of strength.
    if (!primary) changes.push_back(raise(ZelkUserStat::STR));
    auto out = ListFrame(Code(RPGResponseCode::RESPONSE_CODE_UPDATE_BASE_STAT), changes);
    std::vector<Zelk::UpdateStatData> current;
    for (const auto& change : changes) current.push_back(Stat(change.stat, login.currentStatMap.at(change.stat)));
    Append(out, ListFrame(Code(RPGResponseCode::RESPONSE_CODE_UPDATE_CURRENT_STAT), current));
    return out;
}

}  // namespace Zelk::Peer
