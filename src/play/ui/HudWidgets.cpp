/*
 * Registers the HUD's on-demand templates and builds the widgets that exist from the start: the
 * interact button and the auto-attack toggle. The widgets are made directly under the HUD, and the
 * controller receives handles to them.
 */
#include "play/ui/HudWidgets.hpp"

#include "play/controller/PlaySceneUIController.hpp"
#include "play/ui/AimIndicator.hpp"
#include "play/ui/AutoAttackUI.hpp"
#include "play/ui/HudBanners.hpp"
#include "play/ui/UIAnim_EnterMap.hpp"
#include "ui/templates/TemplateKit.hpp"

namespace Zelk::Scene::Play::UI {

namespace {

using namespace Zelk::Common::UI::Templates;

constexpr engine::Color kInteract{0.95f, 0.75f, 0.25f, 1};
constexpr engine::Color kAutoOn{0.3f, 0.85f, 0.45f, 1};

// A widget held at the lower right corner, `x`/`y` from the corner to its centre.
engine::RectTransform& Corner(engine::GameObject& object, float x, float y) {
    // The object must already have a RectTransform, as the pointer is used unchecked.
    auto* rect = object.GetComponent<engine::RectTransform>();
    rect->anchorMin = rect->anchorMax = engine::ui::V2(1, 0);
    // x counts leftwards from the corner, so it is negated.
    rect->anchoredPosition = engine::ui::V2(-x, y);
    return *rect;
}

}  // namespace

// Only registers the builders; no banner or indicator is created here.
void RegisterHudTemplates() {
    UIAnim_EnterMap::RegisterTemplate();
    LevelUpUI::RegisterTemplate();
    BossQuestUI::RegisterTemplate();
    AimIndicator::RegisterTemplate();
}

void BuildHudWidgets(engine::GameObject& hud, Controller::PlaySceneUIController& controller) {
    // Left of the attack stick, above the chat log.
    auto& interact = MakeButton(hud, "interactButton", 0, 0, 120, 120, kInteract);
    // Replaces the zero position given to MakeButton.
    Corner(interact.gameObject(), 490, 300);
    TermLabel(interact.gameObject(), "caption", "UI/interact", 0, 0, 110, 50, 26, kTextDark);
    // Starts hidden; the controller switches it through the handle below.
    interact.gameObject().SetActive(false);
    controller.interactButton = &interact;

    auto& toggleObject = Element(hud, "AutoAttackUI", 0, 0, 140, 80);
    Corner(toggleObject, 110, 560);
    auto& toggle = toggleObject.AddComponent<AutoAttackUI>();
    auto& button = MakeButton(toggleObject, "autoAttackActiveBtn", 0, 0, 140, 80, kCancel);
    TermLabel(button.gameObject(), "caption", "UI/auto_attack", 0, 0, 130, 70, 22, kTextLight);
    toggle.autoAttackActiveBtn = &button;
    // The button's lower edge is at -40 and this strip runs from -43 to -53, so it shows just
    // below the button.
    auto& on = Panel(toggleObject, "animationObject", 0, -48, 120, 10, kAutoOn);
    on.raycastTarget = false;
    // Off at first, and handed to the toggle as its animationObject.
    on.gameObject().SetActive(false);
    toggle.animationObject = &on.gameObject();
    controller.autoAttackActiveUI = &toggle;
}

}  // namespace Zelk::Scene::Play::UI
