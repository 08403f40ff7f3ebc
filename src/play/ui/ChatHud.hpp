#pragma once
// The play HUD's chat: the log with the experience bar and its stretch button, and under it the
// input line, built in code as one template and placed at the bottom centre of the HUD.
//
//   BuildChatHud(hud);   // registers the template, places it, returns the log

namespace engine {
class GameObject;
}

namespace Zelk::Scene::Play::UI {

class ChatView;

inline constexpr const char* kChatHudPath = "Prefabs/UI/View/ChatUI";

void RegisterChatHudTemplate();
// The chat under `hud`; null when the template makes nothing.
ChatView* BuildChatHud(engine::GameObject& hud);

}  // namespace Zelk::Scene::Play::UI
