/*
 * Turns a skill type's raw values into the cool time text and icon path to show.
 */
#include "screens/items/SkillData.hpp"

#include <fmt/format.h>

namespace Zelk {

// The general format drops trailing zeros, so 2000 gives "2 s".
std::string SkillTexts::CoolTime(int32_t millis) { return fmt::format("{:.7g} s", ToSecond(millis)); }

std::string SkillTexts::Icon(const Zelk::Network::MetaData::SkillType& skill) {
    if (skill.thumbnailResource.empty()) return {};
    return std::string(kIconFolder) + skill.thumbnailResource;
}

}  // namespace Zelk
