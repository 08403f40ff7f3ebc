#pragma once
// The world-canvas widgets' templates, built in code: the monster's and the NPC's name plates,
// the damage number, the speech balloon, the quest marker, the chat log's line and the
// ammunition cell.

namespace Zelk::Scene::Play::UI {

inline constexpr const char* kChatLinePath = "Prefabs/UI/Object/ChatLine";
inline constexpr const char* kAmmoCellPath = "Prefabs/UI/Object/AmmoCell";

void RegisterPlateTemplates();

}  // namespace Zelk::Scene::Play::UI
