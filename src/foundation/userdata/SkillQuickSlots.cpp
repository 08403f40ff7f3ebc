// The skill quick slots of the user-data store: three pages, one per weapon index, each
// mapping a slot (0 to 2) to the equipped item and skill it holds.

#include <algorithm>

#include "foundation/EquipmentData.hpp"
#include "foundation/userdata/DataManager.hpp"

namespace Zelk::Common::Manager {
namespace {

constexpr int kEquipItemSuccess = 100301;  // RPGResponseCode::RESPONSE_CODE_EQUIP_ITEM_SUCCESS
constexpr int kPageCount = 3;
constexpr int kSlotCount = 3;

using SlotMap = DataManager::SkillSlotMap;

// Removes the first entry of the page (in its order) that holds this skill of this item.
void RemoveFirstMatch(SlotMap& page, int64_t itemId, int skillId) {
    const auto found = std::find_if(page.begin(), page.end(), [&](const auto& slot) {
        return slot.second.skillId == skillId && slot.second.itemId == itemId;
    });
    // An ordered_map is a vector underneath, so erasing shifts the later entries and invalidates
    // iterators to them.
    if (found != page.end()) page.erase(found);
}

}  // namespace

void DataManager::SetWeaponPageSource(const IWeaponPageSource* source) {
    if (source == weaponPageSource_) return;
    weaponIndexFollow_.Dispose();
    // The flag must drop before the call below, or FollowWeaponIndex would return at once and the
    // new source would go unfollowed.
    followingWeaponIndex_ = false;
    weaponPageSource_ = source;
    // Pages loaded before the session existed follow its weapon from now on.
    if (skillPagesLoaded_) FollowWeaponIndex();
}

void DataManager::FollowWeaponIndex() {
    // Without a source the flag stays false, so a later SetWeaponPageSource can still subscribe.
    if (followingWeaponIndex_ || weaponPageSource_ == nullptr) return;
    weaponIndexFollow_.Add(weaponPageSource_->SubscribeWeaponIndex([this](int index) { OnUpdateWeaponIndex(index); }));
    followingWeaponIndex_ = true;
}

int DataManager::CurrentWeaponPage() const {
    // With no source, page 0 counts as the page in hand.
    return weaponPageSource_ != nullptr ? weaponPageSource_->EquipWeaponIndex() : 0;
}

DataManager::SkillSlotMap DataManager::CurrentSkillQuickSlotDatas() const {
    const auto found = skillQuickSlotDatas.find(CurrentWeaponPage());
    return found != skillQuickSlotDatas.end() ? found->second : SkillSlotMap{};
}

void DataManager::LoadSkillQuickSlotData() {
    skillQuickSlotDatas = LoadData<SkillPageMap>(SkillQuickSlotDataPath());
    skillPagesLoaded_ = true;
    // The login scene loads the pages at every start; the weapon-index event is followed once.
    FollowWeaponIndex();
}

void DataManager::OnUpdateWeaponIndex(int index) {
    // The page is the session's, whatever the event carried.
    (void)index;
    // The check spares copying the page when nobody listens.
    if (OnUpdateSkillQuickSlot.HasSubscribers()) OnUpdateSkillQuickSlot.Raise(CurrentSkillQuickSlotDatas());
}

std::optional<int32_t> DataManager::EquipCodeOf(const std::vector<EquippedSkillItem>& equipped, int64_t itemId) const {
    for (const auto& item : equipped) {
        if (item.itemId == itemId) return item.equipCode;
    }
    return std::nullopt;
}

bool DataManager::OwnedByWeapon(const std::vector<EquippedSkillItem>& equipped, const SkillQuickSlotCompositeKey& entry) {
    for (const auto& item : equipped) {
        if (item.itemId != entry.itemId) continue;
        // An equipped item that does not list the skill is passed over too, so such an entry
        // counts as shared even if the item is a weapon.
        if (std::find(item.skillIds.begin(), item.skillIds.end(), entry.skillId) == item.skillIds.end()) continue;
        return EquipmentData::IsWeapon(item.equipCode);
    }
    // The item was taken off: the entry counts as a shared skill.
    return false;
}

void DataManager::SaveSkillPagesAndRaise() {
    SaveData(SkillQuickSlotDataPath(), skillQuickSlotDatas);
    // Subscribers get only the page in hand, even when the change touched other pages.
    if (OnUpdateSkillQuickSlot.HasSubscribers()) OnUpdateSkillQuickSlot.Raise(CurrentSkillQuickSlotDatas());
}

void DataManager::SetSkillQuickSlotData(int slotId, int64_t itemId, int skillId) {
    const std::vector<EquippedSkillItem> equipped =
        weaponPageSource_ != nullptr ? weaponPageSource_->EquippedItems() : std::vector<EquippedSkillItem>{};
    const std::optional<int32_t> code = EquipCodeOf(equipped, itemId);
    if (!code) return;
    for (int page = 0; page < kPageCount; ++page) {
        // After a clear or a first load the map has no pages, and the loop below visits only those
        // present, so a shared skill would otherwise reach none.
        if (skillQuickSlotDatas.find(page) == skillQuickSlotDatas.end()) skillQuickSlotDatas[page] = SkillSlotMap{};
    }
    const bool weapon = EquipmentData::IsWeapon(*code);
    const int current = CurrentWeaponPage();
    for (auto& [page, slots] : skillQuickSlotDatas) {
        if (!weapon) {
            slots[slotId] = SkillQuickSlotCompositeKey(itemId, skillId);
        } else if (page == current) {
            // Removing comes before writing, since afterwards the first match could be the new
            // entry itself. Moving a skill from slot 0 to slot 2 empties slot 0 and replaces what
            // slot 2 held.
            RemoveFirstMatch(slots, itemId, skillId);
            slots[slotId] = SkillQuickSlotCompositeKey(itemId, skillId);
        } else if (const auto held = slots.find(slotId); held != slots.end() && !OwnedByWeapon(equipped, held->second)) {
            // A page not in hand keeps its own weapon's skill but gives up a shared one. With page
            // 0 in hand and a shared skill in slot 1 of all pages, a weapon skill put there
            // empties slot 1 on pages 1 and 2; a copy left behind would be spread back over page 0
            // by CheckSkillQuickSlotData.
            slots.erase(held);
        }
    }
    SaveSkillPagesAndRaise();
}

void DataManager::RemoveSkillQuickSlotData(int64_t itemId, int skillId) {
    const std::vector<EquippedSkillItem> equipped =
        weaponPageSource_ != nullptr ? weaponPageSource_->EquippedItems() : std::vector<EquippedSkillItem>{};
    const std::optional<int32_t> code = EquipCodeOf(equipped, itemId);
    // Entries of an item already taken off stay where they are, with no save and no event.
    if (!code) return;
    const bool weapon = EquipmentData::IsWeapon(*code);
    const int current = CurrentWeaponPage();
    for (auto& [page, slots] : skillQuickSlotDatas) {
        if (!weapon || page == current) RemoveFirstMatch(slots, itemId, skillId);
    }
    SaveSkillPagesAndRaise();
}

// Changes the pages in memory only; OnEquipItemSuccess saves and raises the event after calling
// it.
void DataManager::CheckSkillQuickSlotData() {
    const std::vector<EquippedSkillItem> equipped =
        weaponPageSource_ != nullptr ? weaponPageSource_->EquippedItems() : std::vector<EquippedSkillItem>{};
    SkillSlotMap shared;
    for (const auto& item : equipped) {
        if (EquipmentData::IsWeapon(item.equipCode)) continue;
        for (const auto& [page, slots] : skillQuickSlotDatas) {
            for (const auto& [slot, entry] : slots) {
                // The first find wins the slot, going by equipped order and then page order. If
                // slot 2 holds item 7's skill on page 0 and item 9's on page 1, whichever item is
                // listed first takes slot 2 on every page.
                if (entry.itemId == item.itemId && shared.find(slot) == shared.end()) shared[slot] = entry;
            }
        }
    }
    for (auto& [page, slots] : skillQuickSlotDatas) {
        for (int slot = 0; slot < kSlotCount; ++slot) {
            // A shared skill replaces whatever the slot held, a weapon's skill included; slots
            // without one are left alone.
            if (const auto found = shared.find(slot); found != shared.end()) slots[slot] = found->second;
        }
    }
}

void DataManager::OnEquipItemSuccess(int code, const std::vector<int64_t>& values) {
    if (code != kEquipItemSuccess || values.size() < 2) return;
    const auto& weapons = EquipmentData::WeaponTypes;
    const auto position = std::find_if(weapons.begin(), weapons.end(),
                                       [&](auto type) { return static_cast<int64_t>(type) == values[1]; });
    if (position == weapons.end()) return;
    // The position in WeaponTypes serves as the page number, so the second type listed empties
    // page 1. That order has to agree with the index the weapon page source reports.
    const int page = static_cast<int>(position - weapons.begin());
    const auto found = skillQuickSlotDatas.find(page);
    if (found == skillQuickSlotDatas.end()) return;
    // Emptying comes first so the old weapon's skills go; the refill then draws on the other
    // pages, which still hold their copies of the shared skills.
    found->second.clear();
    CheckSkillQuickSlotData();
    SaveSkillPagesAndRaise();
}

void DataManager::ClearSkillQuickSlotData() {
    // Leaves no pages rather than three empty ones, and raises no event. SetSkillQuickSlotData
    // creates them again; until pages exist, OnEquipItemSuccess changes nothing.
    skillQuickSlotDatas.clear();
    SaveData(SkillQuickSlotDataPath(), skillQuickSlotDatas);
}

}  // namespace Zelk::Common::Manager
