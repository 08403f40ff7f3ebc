/*
 * Builds the skill popup's list and keeps each cell in step with the quick slots. SkillUI walks
 * the equipment keys, matches each item's skills against the session's usable list and hands item
 * and skill to a new cell through SetData. The cell then works alone: its buttons open popups or
 * ask DataManager to remove the assignment, and the slot number and buttons are redrawn from the
 * slot page. That page reaches the cell by one direct read in SetData and afterwards by the
 * store's updates.
 */
#include "screens/items/SkillUI.hpp"

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include "engine/GameObject.hpp"
#include "foundation/EquipmentType.hpp"
#include "login/session/SessionManager.hpp"
#include "network/metadata/ZelkExtension.hpp"
#include "screens/items/EquipmentInfoUI.hpp"
#include "screens/items/ItemInfoUI.hpp"
#include "ui/extension/UIExtension.hpp"

namespace Zelk {

namespace {

using Zelk::Common::Extension::UIExtension;
using Zelk::Common::Manager::DataManager;

void SetActive(const engine::Handle<engine::Button>& button, bool value) {
    if (auto* b = button.Get()) b->gameObject().SetActive(value);
}

}  // namespace

engine::Task<void> SkillQuickSlotCell::Start() {
    rectTransform = gameObject().GetComponent<engine::RectTransform>();
    engine::Handle<SkillQuickSlotCell> self(this);
    // The callback holds a handle and tests it on each update, so an update that arrives when the
    // cell is gone does nothing instead of touching a dead object.
    storeSubscription_ = DataManager::Instance()->OnUpdateSkillQuickSlot.SubscribeScoped([self](const SlotPage& page) {
        if (auto* cell = self.Get()) cell->OnUpdateSkillQuickSlot(page);
    });
    if (infoButton) Bind(infoButton->onClick.AddListener([this] { OpenInfo(); }));
    if (assignButton) Bind(assignButton->onClick.AddListener([this] { OpenAssign(); }));
    if (removeButton) Bind(removeButton->onClick.AddListener([this] { Remove(); }));
    return {};
}

void SkillQuickSlotCell::OnDestroy() { storeSubscription_.Dispose(); }

void SkillQuickSlotCell::OpenInfo() {
    // The row has its own assign button, so this opens the tooltip under the NonButton UI type.
    // isEquipped is left at its default of false.
    auto data = std::make_shared<SkillTooltipData>(Zelk::Common::Data::UIType::SkillToolTipUI_NonButton);
    data->targetTransform = rectTransform;
    data->skillType = skillType;
    engine::FireAndForget(UIExtension::Open(data), "the skill tooltip");
}

void SkillQuickSlotCell::OpenAssign() {
    auto data = std::make_shared<SkillQuickSlotAssignData>();
    data->itemData = itemData;
    data->skillType = skillType;
    engine::FireAndForget(UIExtension::Open(data), "the skill assign popup");
}

void SkillQuickSlotCell::Remove() {
    // The removal is keyed by item id and skill id together, so both must be present. The cell's
    // look is not changed here; it follows when the store publishes a page.
    if (!itemData || !skillType) return;
    DataManager::Instance()->RemoveSkillQuickSlotData(itemData->itemId, skillType->id);
}

void SkillQuickSlotCell::SetData(ItemDataPtr item, SkillTypePtr skill) {
    itemData = std::move(item);
    skillType = std::move(skill);
    // A null skill leaves the icon and texts as they were, while the item slot and the quick-slot
    // state below are still refreshed.
    if (skillType) {
        if (auto* icon = iconImage.Get()) icon->sprite = SkillTexts::Icon(*skillType);
        if (auto* name = nameText.Get()) name->SetText(skillType->nameTextId);
        if (auto* description = descriptionText.Get()) description->SetText(skillType->descriptionTextId);
    }
    if (auto* slot = itemSlot.Get()) {
        slot->Initialize(itemData, [this](ItemSlot& s) { OnItemSlotClick(s); }, nullptr);
        slot->EquipIconSetActive(false);
    }
    // Reads the current page directly, so the cell is right at once and need not wait for the next
    // store update. It must come after itemData and skillType are set, because the match uses
    // both.
    OnUpdateSkillQuickSlot(DataManager::Instance()->CurrentSkillQuickSlotDatas());
}

void SkillQuickSlotCell::OnUpdateSkillQuickSlot(const SlotPage& page) {
    // -1 stands for no match. Page keys count from 0 and the label from 1, so a match in slot 0
    // shows "1" and passes the number > 0 test below.
    int number = -1;
    if (itemData && skillType) {
        for (const auto& [slot, key] : page) {
            if (key.itemId == itemData->itemId && key.skillId == skillType->id) {
                number = slot + 1;
                break;
            }
        }
    }
    const bool assigned = number > 0;
    if (auto* text = slotNumberText.Get()) {
        if (assigned) text->SetText(fmt::format("{0}", number));
        // Hiding the label's parent hides the whole badge, which is why the old text can stay in
        // place when the skill is unassigned.
        if (auto* parent = text->gameObject().Parent()) parent->SetActive(assigned);
    }
    SetActive(assignButton, !assigned);
    SetActive(removeButton, assigned);
}

void SkillQuickSlotCell::OnItemSlotClick(ItemSlot& slot) {
    const auto& item = slot.ItemData();
    if (!item) return;
    if (item->IsEquipment()) {
        engine::FireAndForget(UIExtension::Open(std::make_shared<EquipmentInfoUIData>(item)), "the equipment detail");
    } else {
        engine::FireAndForget(UIExtension::Open(std::make_shared<ItemInfoUIData>(item)), "the item detail");
    }
}

engine::Task<void> SkillUI::Initialize(UIDataPtr uiData) {
    auto base = PopupBase::Initialize(uiData);
    co_await base;
    const auto& login = SessionManager::Instance()->Session();
    const int weaponIndex = login ? login->equipWeaponIndex : 0;
    // Weapon pages have consecutive keys starting at Weapon, so index 2 reads key Weapon + 2.
    // Without a session the index is 0 and the call returns without making cells.
    SetEquipmentSkillQuickSlotCells(static_cast<int>(ServerEquipmentType::Weapon) + weaponIndex);
    // Body, Arm, Leg and Addon: up to the end of the server's equipment keys (29999 + 8).
    constexpr int kFirst = static_cast<int>(ServerEquipmentType::Body);
    constexpr int kEnd = static_cast<int>(ServerEquipmentType::Dog) + 8;
    for (int key = kFirst; key < kEnd; ++key) SetEquipmentSkillQuickSlotCells(key);
}

void SkillUI::SetEquipmentSkillQuickSlotCells(int equipmentKey) {
    const auto& login = SessionManager::Instance()->Session();
    if (!login || !scrollContent || !cellTemplate) return;
    auto found = login->itemEquipments.find(equipmentKey);
    if (found == login->itemEquipments.end()) return;
    // The session's record is copied once and shared by all cells made in this call, so they do
    // not depend on the map entry staying in place. Later changes to that entry do not reach the
    // copy.
    auto item = std::make_shared<Zelk::Network::Data::ZelkItemData>(found->second);
    // The usable list drives the outer loop and so sets the order: usable 5, 9, 7 with an item
    // holding 7 and 5 gives cells for 5, then 7. An item skill missing from the usable list gets
    // no cell.
    for (int32_t skillId : login->usableSkillList) {
        bool granted = false;
        for (const auto& [slot, value] : item->skills) granted = granted || value == skillId;
        if (!granted) continue;
        auto skill = Zelk::Common::Extension::ZelkExtension::ToSkillType(skillId);
        if (!skill) {
            spdlog::warn("[SkillUI] skill {} of item {} has no skill type; left out", skillId, item->itemId);
            continue;
        }
        auto& cell = cellTemplate(*scrollContent);
        // The counter runs on across calls, so cells of different equipment keys in one popup get
        // different names.
        cell.gameObject().SetName("skillCell" + std::to_string(cellCount_++));
        cell.SetData(item, skill);
    }
}

std::vector<SkillQuickSlotCell*> SkillUI::Cells() const {
    std::vector<SkillQuickSlotCell*> cells;
    if (auto* content = scrollContent.Get()) {
        for (auto* child : content->Children()) {
            // A child being destroyed can still be listed under the content, so it is passed over.
            if (child->IsDestroying()) continue;
            if (auto* cell = child->GetComponent<SkillQuickSlotCell>()) cells.push_back(cell);
        }
    }
    return cells;
}

}  // namespace Zelk
