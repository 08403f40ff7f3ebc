#include "screens/PlayScreensSetup.hpp"

#include "engine/GameObject.hpp"
#include "engine/Resources.hpp"
#include "engine/Scene.hpp"
#include "engine/ui/RectTransform.hpp"
#include "play/PlaySceneSetup.hpp"
#include "play/ui/ChatHud.hpp"
#include "screens/channel/ChannelChangePopup.hpp"
#include "screens/channel/ChannelUI.hpp"
#include "screens/hud/UserHudTemplate.hpp"
#include "screens/option/Menu_Option.hpp"
#include "screens/option/OptionSettingUI.hpp"
#include "screens/party/PartyManager.hpp"
#include "screens/party/PartyStateUI.hpp"
#include "screens/profile/PlayerInfoUI.hpp"

namespace Zelk::Screens {

namespace {

// A HUD widget from its template, held at a corner of the HUD.
void PlaceWidget(const char* path, engine::GameObject& hud, float anchorX, float anchorY, float x, float y) {
    auto* widget = engine::Resources::Instantiate(path, &hud);
    if (widget == nullptr) return;
    auto* rect = widget->GetComponent<engine::RectTransform>();
    if (rect == nullptr) return;
    rect->anchorMin = rect->anchorMax = engine::ui::V2(anchorX, anchorY);
    rect->pivot = engine::ui::V2(anchorX, anchorY);
    rect->anchoredPosition = engine::ui::V2(x, y);
}

}  // namespace

void RegisterScreenTemplates() {
    ChannelChangePopup::RegisterTemplates();
    Zelk::OptionSettingUI::RegisterTemplates();
    Party::PartyStateUI::RegisterTemplate();
    Profile::PlayerInfoUI::RegisterTemplate();
}

void BuildPlayScreens(engine::GameObject* hud) {
    Hud::RegisterUserHudTemplate();
    engine::GameObject::Create("PartyManager").AddComponent<Party::PartyManager>();
    if (hud == nullptr) return;
    RegisterScreenTemplates();
    PlaceWidget(ChannelUI::kTemplatePath, *hud, 1, 1, -120, -20);
    PlaceWidget(Zelk::Menu_Option::kTemplatePath, *hud, 1, 1, -20, -20);
    PlaceWidget(Party::PartyStateUI::kTemplatePath, *hud, 0, 1, 20, -120);
    Zelk::Scene::Play::UI::BuildChatHud(*hud);
}

void RegisterPlayScene() {
    engine::SceneManager::Register("PlayScene", [] {
        auto& hud = Zelk::Scene::Play::BuildPlaySceneUI();
        Zelk::Scene::Play::BuildPlayWorld(&hud);
        BuildPlayScreens(&hud);
    });
}

}  // namespace Zelk::Screens
