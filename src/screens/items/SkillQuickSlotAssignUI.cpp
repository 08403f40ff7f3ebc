/*
 * Shows one skill and lets the player put it into a quick slot of the store. Opening fills the
 * texts, gives each slot button its index and draws the current page. A press then goes from the
 * slot's onClick to SetSlot and the store, and the store's event brings the new page back to
 * redraw the slots.
 */
#include "screens/items/SkillQuickSlotAssignUI.hpp"

#include <string>

#include <spdlog/spdlog.h>

#include "network/metadata/ZelkExtension.hpp"

namespace Zelk {

using Zelk::Common::Manager::DataManager;

void SkillQuickSlot::Initialize(int skillTypeId) {
    skillType = skillTypeId == -1 ? nullptr : Zelk::Common::Extension::ZelkExtension::ToSkillType(skillTypeId);
    // An id of -1 is a normal empty slot and stays silent; any other id without a type is logged,
    // then drawn the same way.
    if (skillTypeId != -1 && !skillType) spdlog::warn("[SkillQuickSlot] skill {} has no skill type; shown empty", skillTypeId);
    if (auto* icon = iconImage.Get()) {
        icon->sprite = skillType ? SkillTexts::Icon(*skillType) : std::string();
        icon->gameObject().SetActive(skillType != nullptr);
    }
}

engine::Task<void> SkillQuickSlot::Start() {
    if (assignButton) {
        Bind(assignButton->onClick.AddListener([this] {
            // onClick is looked up at the press, so the popup may set or replace it before or
            // after Start runs.
            if (onClick) onClick();
        }));
    }
    return {};
}

void SkillQuickSlotAssignUI::Awake() {
    PopupBase::Awake();
    // The subscription holds a handle instead of `this`, so an event arriving once the popup is
    // gone does nothing.
    engine::Handle<SkillQuickSlotAssignUI> self(this);
    storeSubscription_ = DataManager::Instance()->OnUpdateSkillQuickSlot.SubscribeScoped([self](const SlotPage& page) {
        if (auto* popup = self.Get()) popup->OnUpdateSkillQuickSlot(page);
    });
}

void SkillQuickSlotAssignUI::OnDestroy() {
    // Ends the store's events before the base class takes the popup down.
    storeSubscription_.Dispose();
    PopupBase::OnDestroy();
}

engine::Task<void> SkillQuickSlotAssignUI::Initialize(UIDataPtr uiData) {
    auto base = PopupBase::Initialize(uiData);
    co_await base;
    // The cast gives null when the popup was opened with another kind of data, which the check
    // below catches.
    data = std::dynamic_pointer_cast<SkillQuickSlotAssignData>(uiData);
    if (!data || !data->skillType) {
        spdlog::error("[SkillQuickSlotAssignUI] opened without a skill");
        co_return;
    }
    const auto& skill = *data->skillType;
    if (auto* icon = iconImage.Get()) icon->sprite = SkillTexts::Icon(skill);
    if (auto* name = nameText.Get()) name->SetText(skill.nameTextId);
    if (auto* cool = cooltimeText.Get()) cool->SetText(SkillTexts::CoolTime(skill.coolTimeMillis));
    if (auto* energy = energyText.Get()) energy->SetText(std::to_string(skill.consumeMP));
    if (auto* description = descriptionText.Get()) description->SetText(skill.descriptionTextId);
    for (size_t i = 0; i < quickSlots.size(); ++i) {
        if (auto* slot = quickSlots[i].Get()) slot->onClick = [this, i] { SetSlot(static_cast<int>(i)); };
    }
    // No change event comes with opening, so the first draw is made here.
    OnUpdateSkillQuickSlot(DataManager::Instance()->CurrentSkillQuickSlotDatas());
}

void SkillQuickSlotAssignUI::OnUpdateSkillQuickSlot(const SlotPage& page) {
    for (size_t i = 0; i < quickSlots.size(); ++i) {
        auto* slot = quickSlots[i].Get();
        if (slot == nullptr) continue;
        auto found = page.find(static_cast<int>(i));
        // The page lists only some slots; a missing one is passed as -1 so its old icon is
        // cleared.
        slot->Initialize(found == page.end() ? -1 : found->second.skillId);
    }
}

void SkillQuickSlotAssignUI::SetSlot(int slotId) {
    // Opening requires only the skill, but storing needs the item too; without it a press has no
    // effect.
    if (!data || !data->itemData || !data->skillType) return;
    DataManager::Instance()->SetSkillQuickSlotData(slotId, data->itemData->itemId, data->skillType->id);
}

}  // namespace Zelk
