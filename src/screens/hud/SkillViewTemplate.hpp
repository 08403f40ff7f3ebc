#pragma once
// Registers the HUD's skill row ("Prefabs/UI/Object/SkillView").

namespace Zelk::Screens::Hud {

void RegisterSkillViewTemplate();

}  // namespace Zelk::Screens::Hud
