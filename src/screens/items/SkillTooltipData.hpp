#pragma once
// The skill tooltip's record: the skill, and the item and equipped flag it was opened for.

#include <memory>

#include "network/metadata/SkillType.hpp"
#include "network/records/zelk/ZelkItemData.hpp"
#include "ui/data/UIData.hpp"

class SkillTooltipData : public Zelk::Common::UI::TooltipData {
public:
    explicit SkillTooltipData(Zelk::Common::Data::UIType type = Zelk::Common::Data::UIType::SkillToolTipUI)
        : TooltipData(type) {}

    std::shared_ptr<Zelk::Network::MetaData::SkillType> skillType;
    std::shared_ptr<Zelk::Network::Data::ZelkItemData> itemData;
    bool isEquipped = false;
};
