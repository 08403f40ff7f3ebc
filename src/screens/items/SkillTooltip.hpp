#pragma once
// The skill tooltip: name, description, cool time and energy of a skill, placed below its
// anchor. Its assign button opens the assign popup for a skill of an equipped item; otherwise
// it shows the passive look and a press explains why nothing happens.

#include <memory>

#include "engine/Handle.hpp"
#include "engine/ui/Text.hpp"
#include "screens/items/SkillData.hpp"
#include "ui/base/TooltipBase.hpp"
#include "ui/widgets/ExtendedButton.hpp"

namespace Zelk {

class SkillTooltip : public Zelk::Common::UI::TooltipBase {
public:
    static constexpr const char* kEquipErrorTerm = "Message/skill_equip_error";

    engine::Handle<engine::Text> nameText;
    engine::Handle<engine::Text> descriptionText;
    engine::Handle<engine::Text> cooltimeText;
    engine::Handle<engine::Text> mpConsumptionText;
    engine::Handle<ExtendedButton> assignButton;
    std::shared_ptr<SkillTooltipData> data;
    bool isEquipped = true;

    engine::Task<void> Initialize(UIDataPtr uiData) override;
    void OnClickAssign();

protected:
    engine::Task<void> Start() override;
};

}  // namespace Zelk
