/*
 * Fills the skill tooltip from its data record and answers presses on its assign button.
 * Initialize keeps the record and its equipped flag, and OnClickAssign reads both at press time to
 * choose between a toast and the assign popup. The listener bound in Start can therefore be in
 * place before any skill is known.
 */
#include "screens/items/SkillTooltip.hpp"

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include "engine/ui/RectTransform.hpp"
#include "ui/extension/UIExtension.hpp"
#include "ui/system/SystemUIController.hpp"

namespace Zelk {

engine::Task<void> SkillTooltip::Start() {
    if (assignButton) Bind(assignButton->onClick.AddListener([this] { OnClickAssign(); }));
    return {};
}

void SkillTooltip::OnClickAssign() {
    if (!isEquipped) {
        if (auto* system = Zelk::Common::Controller::SystemUIController::Instance()) system->ShowToast(kEquipErrorTerm, {});
        return;
    }
    // isEquipped starts as true, so a press before Initialize has stored a record gets past the
    // equipped check and ends here.
    if (!data) return;
    auto assign = std::make_shared<SkillQuickSlotAssignData>();
    assign->itemData = data->itemData;
    assign->skillType = data->skillType;
    engine::FireAndForget(Zelk::Common::Extension::UIExtension::Open(assign), "the skill assign popup");
}

engine::Task<void> SkillTooltip::Initialize(UIDataPtr uiData) {
    auto base = TooltipBase::Initialize(uiData);
    co_await base;
    data = std::dynamic_pointer_cast<SkillTooltipData>(uiData);
    if (!data) co_return;
    auto& rect = rectTransform();
    float targetHeight = 0;
    if (auto* target = data->targetTransform.Get()) targetHeight = target->sizeDelta.y;
    // x is set outright and y moves down from where it stands: width 300 and target height 90 give
    // x = -150 and a drop of 60. Without a target the height is 0 and y stays.
    rect.anchoredPosition = engine::ui::V2(-0.5f * rect.sizeDelta.x, rect.anchoredPosition.y - targetHeight / 1.5f);
    if (data->skillType) {
        const auto& skill = *data->skillType;
        if (auto* name = nameText.Get()) name->SetText(skill.nameTextId);
        if (auto* description = descriptionText.Get()) description->SetText(skill.descriptionTextId);
        if (auto* cool = cooltimeText.Get()) cool->SetText(SkillTexts::CoolTime(skill.coolTimeMillis));
        if (auto* mp = mpConsumptionText.Get()) mp->SetText(fmt::format("{0}", skill.consumeMP));
    } else {
        spdlog::warn("[SkillTooltip] opened without a skill");
    }
    isEquipped = data->isEquipped;
    if (!isEquipped) {
        if (auto* button = assignButton.Get()) button->OnPassive();
    }
}

}  // namespace Zelk
