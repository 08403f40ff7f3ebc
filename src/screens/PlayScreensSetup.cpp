/*
 * Assembles the play scene's HUD from templates that are looked up by path. Registration comes
 * first, then each widget is instantiated under the HUD and pinned to an edge or corner, so a new
 * widget needs its template registered before it is placed. The scene builder runs UI, world and
 * screens in that order, and the screens connect themselves to objects that the earlier steps
 * made.
 */
#include "screens/PlayScreensSetup.hpp"

#include <string>

#include "engine/GameObject.hpp"
#include "engine/Resources.hpp"
#include "engine/Scene.hpp"
#include "engine/ui/RectTransform.hpp"
#include "play/PlaySceneSetup.hpp"
#include "play/ui/ChatHud.hpp"
#include "screens/channel/ChannelChangePopup.hpp"
#include "screens/channel/ChannelUI.hpp"
#include "screens/hud/AttackJoystick.hpp"
#include "screens/hud/HudScreens.hpp"
#include "screens/hud/SkillView.hpp"
#include "screens/hud/SkillViewTemplate.hpp"
#include "screens/hud/UserHudTemplate.hpp"
#include "screens/items/ItemScreenTemplates.hpp"
#include "screens/items/QuickSlot.hpp"
#include "screens/items/WeaponChangeUI.hpp"
#include "screens/status/MenuObject.hpp"
#include "screens/status/Menu_Inventory.hpp"
#include "screens/status/StatusTemplates.hpp"
#include "play/controller/PlaySceneUIController.hpp"
#include "screens/items/SkillTemplates.hpp"
#include "screens/option/Menu_Option.hpp"
#include "screens/option/OptionSettingUI.hpp"
#include "screens/party/PartyManager.hpp"
#include "screens/party/PartyStateUI.hpp"
#include "screens/profile/PlayerInfoUI.hpp"

namespace Zelk::Screens {

namespace {

// A HUD widget from its template, held at a corner of the HUD.
engine::GameObject* PlaceWidget(const char* path, engine::GameObject& hud, float anchorX, float anchorY, float x, float y) {
    // Null means that the widget could not be made; one without a RectTransform is still returned,
    // at the place its template gave it.
    auto* widget = engine::Resources::Instantiate(path, &hud);
    if (widget == nullptr) return nullptr;
    auto* rect = widget->GetComponent<engine::RectTransform>();
    if (rect == nullptr) return widget;
    // Equal anchors pin the widget to one point, and the matching pivot makes x and y the gap
    // between that point and the widget's same corner. With (1, 1, -20, -20) its top right corner
    // sits 20 left of and 20 below the HUD's.
    rect->anchorMin = rect->anchorMax = engine::ui::V2(anchorX, anchorY);
    rect->pivot = engine::ui::V2(anchorX, anchorY);
    rect->anchoredPosition = engine::ui::V2(x, y);
    return widget;
}

// The status widgets, the main-menu buttons, the quick slots and the weapon-change widget.
void PlaceStatusWidgets(engine::GameObject& hud) {
    // Made without PlaceWidget, so it keeps the rect of its template.
    if (auto* warning = engine::Resources::Instantiate("Prefabs/UI/Object/WarningUI", &hud)) warning->SetAsFirstSibling();
    PlaceWidget("Prefabs/UI/Object/CharacterInfoUI", hud, 0.5f, 1, 0, -16);
    PlaceWidget("Prefabs/UI/Object/ExpUI", hud, 0.5f, 1, 0, -76);
    PlaceWidget("Prefabs/UI/Object/AttributeView", hud, 1, 1, -20, -120);
    // Two rows of three under the money, clear of the attack stick and its buttons.
    const char* menus[] = {Menu_Character::kTemplatePath, Menu_Skill::kTemplatePath, Menu_Social::kTemplatePath,
                           Menu_Shop::kTemplatePath, Menu_Post::kTemplatePath, Menu_Inventory::kTemplatePath};
    // The count must match the menus array, whose order fills the rows from left to right.
    for (int i = 0; i < 6; ++i) {
        // Named as its template, so scripts find "Menu_Inventory/button".
        const std::string path = menus[i];
        // Column 0 lies furthest from the right edge: i = 0 gives -20 - 94 * 2 = -208, and i = 2
        // gives -20.
        const float x = -20.0f - 94.0f * static_cast<float>(2 - i % 3);
        // Integer division picks the row: i = 0 to 2 gives -250, i = 3 to 5 gives -360.
        const float y = -250.0f - 110.0f * static_cast<float>(i / 3);
        // The name is what follows the last slash; without a slash, npos + 1 wraps to 0 and the
        // whole path is used.
        if (auto* menu = PlaceWidget(menus[i], hud, 1, 1, x, y)) menu->SetName(path.substr(path.rfind('/') + 1));
    }
    PlaceWidget(QuickSlotUI::kTemplatePath, hud, 1, 0, -200, 440);
    if (auto* weapon = PlaceWidget(Zelk::WeaponChangeUI::kTemplatePath, hud, 1, 1, -320, -250)) {
        weapon->SetName("weaponChangeUI");
        // The controller must already exist here, or the widget stays placed but unconnected. The
        // field is set before the call so that the controller has the widget by then.
        if (auto* controller = engine::FindFirstObjectOfType<Zelk::Scene::Play::Controller::PlaySceneUIController>()) {
            controller->weaponChangeUI = weapon;
            controller->WeaponChangeUIActive();
        }
    }
}

}  // namespace

void RegisterScreenTemplates() {
    ChannelChangePopup::RegisterTemplates();
    Zelk::OptionSettingUI::RegisterTemplates();
    Party::PartyStateUI::RegisterTemplate();
    Profile::PlayerInfoUI::RegisterTemplate();
    Zelk::ItemTemplates::RegisterItemInfoTemplates();
    Zelk::ItemTemplates::RegisterEquipmentTemplates();
    Zelk::ItemTemplates::RegisterInventoryTemplates();
    Zelk::StatusTemplates::Register();
    Hud::RegisterHudScreenTemplates();
    Zelk::ItemTemplates::RegisterSkillTemplates();
    Hud::RegisterSkillViewTemplate();
}

void BuildPlayScreens(engine::GameObject* hud) {
    // This template and the party manager come before the null check, so they are made even when
    // there is no HUD.
    Hud::RegisterUserHudTemplate();
    engine::GameObject::Create("PartyManager").AddComponent<Party::PartyManager>();
    if (hud == nullptr) return;
    RegisterScreenTemplates();
    PlaceWidget(ChannelUI::kTemplatePath, *hud, 1, 1, -120, -20);
    PlaceWidget(Zelk::Menu_Option::kTemplatePath, *hud, 1, 1, -20, -20);
    PlaceWidget(Party::PartyStateUI::kTemplatePath, *hud, 0, 1, 20, -120);
    Zelk::Scene::Play::UI::BuildChatHud(*hud);
    PlaceStatusWidgets(*hud);
    Hud::BuildAttackStick(*hud);
    PlaceWidget(Zelk::Scene::Play::UI::SkillView::kTemplatePath, *hud, 1, 0, -110, 110);
}

void RegisterPlayScene() {
    engine::SceneManager::Register("PlayScene", [] {
        // The HUD is built first because both later steps take it.
        auto& hud = Zelk::Scene::Play::BuildPlaySceneUI();
        Zelk::Scene::Play::BuildPlayWorld(&hud);
        BuildPlayScreens(&hud);
    });
}

}  // namespace Zelk::Screens
