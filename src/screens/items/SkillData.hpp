#pragma once
// The records that open the skill screens, and the small readings of a skill type they share.

#include <memory>
#include <string>

#include "network/metadata/SkillType.hpp"
#include "network/records/zelk/ZelkItemData.hpp"
#include "screens/items/SkillTooltipData.hpp"
#include "ui/data/UIData.hpp"

namespace Zelk {

using SkillTypePtr = std::shared_ptr<Zelk::Network::MetaData::SkillType>;

// Opens the assign popup for one skill of one equipped item.
class SkillQuickSlotAssignData : public Zelk::Common::Data::PopupData {
public:
    SkillQuickSlotAssignData() : PopupData(Zelk::Common::Data::UIType::SkillQuickSlotAssignPopup) {}
    std::shared_ptr<Zelk::Network::Data::ZelkItemData> itemData;
    SkillTypePtr skillType;
};

struct SkillTexts {
    static constexpr const char* kIconFolder = "Sprites/Icon_Skill/";
    // The cool time in seconds, in single precision as the tables mean it.
    static float ToSecond(int32_t millis) { return static_cast<float>(millis) * 0.001f; }
    // "{0} s" with the seconds in general format (seven significant digits: 1500 -> "1.5 s").
    static std::string CoolTime(int32_t millis);
    // The icon's sprite path; empty without a thumbnail.
    static std::string Icon(const Zelk::Network::MetaData::SkillType& skill);
};

}  // namespace Zelk
