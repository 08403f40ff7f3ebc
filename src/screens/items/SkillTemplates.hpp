#pragma once
// Registers the skill popup, the assign popup and the two skill tooltips.

namespace Zelk::ItemTemplates {

void RegisterSkillTemplates();

}  // namespace Zelk::ItemTemplates
