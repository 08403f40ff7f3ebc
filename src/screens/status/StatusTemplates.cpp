/*
 * Builds the HUD's status widgets and the stat popup in code and registers each builder under a
 * prefab path. A builder receives a bare root object, adds the component and its child elements,
 * and stores pointers to those children in the component's public fields, which is how the
 * component later finds its parts. Register has to run before one of these paths is instantiated.
 * Sizes and positions are plain numbers measured from the parent's centre.
 */
#include "screens/status/StatusTemplates.hpp"

#include <memory>

#include "engine/Resources.hpp"
#include "engine/animation/Animator.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "screens/items/ItemScreenTemplates.hpp"
#include "screens/status/AttributeView.hpp"
#include "screens/status/CharacterStatPopup.hpp"
#include "screens/status/MenuObject.hpp"
#include "screens/status/Menu_Inventory.hpp"
#include "screens/status/StatusWidgets.hpp"
#include "screens/status/WarningUI.hpp"
#include "ui/templates/TemplateKit.hpp"

namespace Zelk::StatusTemplates {

using namespace Zelk::Common::UI::Templates;

namespace {

constexpr engine::Color kGold{1, 0.85f, 0.35f, 1};
constexpr engine::Color kBadge{1, 0.35f, 0.3f, 1};
// Shared by BuildMenu and BuildMenuInventory, so the inventory button matches the others in the
// menu.
constexpr float kMenuSize = 84;

// Stops a decorative image from catching pointer input meant for a button beneath it. Returns the
// same image so the call can wrap its creation.
engine::Image& Quiet(engine::Image& image) {
    image.raycastTarget = false;
    return image;
}

// An animator clip that holds the int curve `name` at `from`, then at `to` after `length` seconds.
std::shared_ptr<engine::AnimationClip> StepClip(const char* clipName, const char* name, int from, int to, float length, bool loop) {
    auto clip = std::make_shared<engine::AnimationClip>();
    clip->name = clipName;
    clip->length = length;
    clip->loop = loop;
    // Two keys are enough for a step. Equal values for from and to give a curve that never
    // changes, as the idle clips use it.
    clip->ints.push_back({name, {{0.0f, from}, {length, to}}});
    return clip;
}

// The fixed "Lv." is a label of its own, so levelText can hold just the number.
void BuildCharacterInfo(engine::GameObject& root) {
    root.AddComponent<engine::RectTransform>().sizeDelta = {300, 56};
    Quiet(Panel(root, "bg", 0, 0, 300, 56, {0, 0, 0, 0.45f}));
    auto& info = root.AddComponent<CharacterInfoUI>();
    Label(root, "levelCaption", -118, 0, 50, 50, 20, kGold).SetText("Lv.");
    info.levelText = &Label(root, "levelText", -70, 0, 60, 50, 26, kGold, engine::TextAnchor::MiddleLeft);
    info.expText = &Label(root, "expText", 60, 0, 180, 50, 20, kTextLight, engine::TextAnchor::MiddleRight);
}

void BuildExpUI(engine::GameObject& root) {
    root.AddComponent<engine::RectTransform>().sizeDelta = {120, 36};
    auto& exp = root.AddComponent<ExpUI>();
    exp.expAmountText = &Label(root, "expAmountText", 0, 0, 120, 36, 20, {0.7f, 0.9f, 1, 1});
}

// The banner lives on a stretched root that stays active and is shown or hidden through its
// group's alpha alone, driven by the animator.
void BuildLevelUp(engine::GameObject& root) {
    Stretch(root);
    auto& group = root.AddComponent<engine::CanvasGroup>();
    group.alpha = 0;
    // The root covers the whole parent even while invisible, so its group must let pointer input
    // through.
    group.blocksRaycasts = false;
    auto& banner = root.AddComponent<LevelUpUI>();
    auto& band = Quiet(Panel(root, "band", 0, 180, 640, 120, {0.1f, 0.1f, 0.2f, 0.85f})).gameObject();
    Label(band, "caption", 0, 22, 600, 60, 44, kGold).SetText("LEVEL UP");
    Label(band, "levelCaption", -30, -32, 80, 40, 24, kTextLight).SetText("Lv.");
    banner.levelText = &Label(band, "levelText", 30, -32, 80, 40, 28, kTextLight, engine::TextAnchor::MiddleLeft);
    auto& animator = root.AddComponent<engine::Animator>();
    animator.AddState({"Idle", StepClip("Idle", "shown", 0, 0, 1, true)});
    // Starts at 1 and drops to 0 after 2.5 seconds. As the clip doesn't loop, the banner stays
    // hidden until the state is played again.
    animator.AddState({LevelUpUI::kState, StepClip(LevelUpUI::kState, "shown", 1, 0, 2.5f, false)});
    // The callback keeps a handle, not a reference, and checks it at each call, so a destroyed
    // group is simply skipped.
    engine::Handle<engine::CanvasGroup> target(&group);
    animator.BindIntCurve("shown", banner, [target](int shown) {
        if (auto* g = target.Get()) g->alpha = shown != 0 ? 1.0f : 0.0f;
    });
    banner.animator = &animator;
}

// Builds one warning strip and returns its animation component for WarningUI to keep. The caption
// is given as a localization term, unlike the fixed texts set through SetText. The strip starts
// inactive, so whoever shows it has to activate it.
Zelk::UIAnim_WarningMessage& Banner(engine::GameObject& parent, const std::string& name, const std::string& term, float y) {
    auto& object = Quiet(Panel(parent, name, 0, y, 520, 56, {0.6f, 0.1f, 0.1f, 0.85f})).gameObject();
    auto& group = object.AddComponent<engine::CanvasGroup>();
    group.blocksRaycasts = false;
    TermLabel(object, "caption", term, 0, 0, 500, 52, 24, kTextLight);
    auto& anim = object.AddComponent<Zelk::UIAnim_WarningMessage>();
    anim.canvasGroup = &group;
    object.SetActive(false);
    return anim;
}

void BuildWarning(engine::GameObject& root) {
    Stretch(root);
    auto& warning = root.AddComponent<WarningUI>();
    // A red frame shown while the HP is low.
    auto& frame = Element(root, "hpLowAnimator", 0, 0, 0, 0);
    Stretch(frame);
    // The edges are a child of the object that carries the animator. Switching them off leaves
    // that animator active, so it can switch them on again.
    auto& edges = Element(frame, "edges", 0, 0, 0, 0);
    Stretch(edges);
    // The two bars are centred at 350 and -350 and are 20 high, so they line the top and bottom of
    // a 1280 by 720 area.
    Quiet(Panel(edges, "top", 0, 350, 1280, 20, {0.9f, 0.1f, 0.1f, 0.5f}));
    Quiet(Panel(edges, "bottom", 0, -350, 1280, 20, {0.9f, 0.1f, 0.1f, 0.5f}));
    edges.SetActive(false);
    auto& animator = frame.AddComponent<engine::Animator>();
    // The name must match the conditions of both transitions below, which are bound to it by
    // string.
    animator.AddParameter("IsLowHp", engine::AnimatorParameterType::Bool);
    animator.AddState({"Normal", StepClip("Normal", "frame", 0, 0, 1, true)});
    animator.AddState({"Low", StepClip("Low", "frame", 1, 0, 1, true)});
    // One transition for each direction: a true IsLowHp leads to Low and a false one back to
    // Normal.
    animator.AddTransition({"Normal", "Low", {{"IsLowHp", engine::AnimatorConditionMode::If, 0}}});
    animator.AddTransition({"Low", "Normal", {{"IsLowHp", engine::AnimatorConditionMode::IfNot, 0}}});
    engine::Handle<engine::GameObject> target(&edges);
    // The curve value becomes the active flag: Normal holds 0 and keeps the edges off, while Low
    // starts each loop at 1 and turns them on.
    animator.BindIntCurve("frame", warning, [target](int on) {
        if (auto* e = target.Get()) e->SetActive(on != 0);
    });
    warning.hpLowAnimator = &animator;
    // The strips are 56 high and centred at 120 and 56, which leaves a gap of 8, so both warnings
    // can be visible together.
    warning.hpLowMessage = &Banner(root, "hpLowMessage", "UI/warning_hp_low", 120);
    warning.energyLowMessage = &Banner(root, "energyLowMessage", "UI/warning_energy_low", 56);
}

// AttributeView finds its icons and colours by band number, so the order in which they are added
// here matters.
void BuildAttributeView(engine::GameObject& root) {
    root.AddComponent<engine::RectTransform>().sizeDelta = {300, 110};
    Quiet(Panel(root, "bg", 0, 0, 300, 110, {0, 0, 0, 0.45f}));
    auto& view = root.AddComponent<AttributeView>();
    Quiet(Panel(root, "moneyIcon", -125, 28, 26, 26, kGold));
    view.moneyText = &Label(root, "moneyText", 10, 28, 240, 40, 24, kGold, engine::TextAnchor::MiddleLeft);
    Quiet(Panel(root, "radiationTrack", 20, -26, 220, 22, {0.12f, 0.12f, 0.16f, 1}));
    auto& fill = Quiet(Panel(root, "radiationLevelImage", 20, -26, 220, 22, kTextLight));
    // AttributeView sets a fill amount on this image, which takes effect only for the Filled type.
    fill.type = engine::Image::Type::Filled;
    view.radiationLevelImage = &fill;
    // Ordered like the results of AttributeView::Band: green for 0, yellow for 1, red for 2.
    // Reordering them would attach the wrong colour to a level.
    const engine::Color bands[3] = {{0.35f, 0.85f, 0.4f, 1}, {0.95f, 0.8f, 0.25f, 1}, {0.95f, 0.3f, 0.25f, 1}};
    for (int b = 0; b < 3; ++b) {
        auto& icon = Quiet(Panel(root, "radiationIconImages" + std::to_string(b), -125, -26, 30, 30, bands[b]));
        // All icons start hidden; DrawRadiation then activates the one for the current band.
        icon.gameObject().SetActive(false);
        // Image and colour are appended in the same pass, so one index fits both lists.
        view.radiationIconImages.emplace_back(&icon);
        view.radiationIconColors.push_back(bands[b]);
    }
}

// Shared body of the plain menu buttons. M has to offer the button and newNoticeObject fields of
// MenuObject; the term gives the caption.
template <class M>
void BuildMenu(engine::GameObject& root, const char* term) {
    root.AddComponent<engine::RectTransform>().sizeDelta = {kMenuSize, kMenuSize};
    auto& menu = root.AddComponent<M>();
    auto& button = MakeButton(root, "button", 0, 0, kMenuSize, kMenuSize, kHeader);
    TermLabel(button.gameObject(), "caption", term, 0, 0, kMenuSize - 4, kMenuSize - 4, 17, kTextLight);
    menu.button = &button;
    // The centre lies at 84 / 2 - 10 = 32 on both axes, so the 18-wide badge ends at 41, just
    // inside the button's edge at 42. It is built visible, and MenuObject::Start hides it.
    auto& badge = Quiet(Panel(root, "newNoticeObject", kMenuSize / 2 - 10, kMenuSize / 2 - 10, 18, 18, kBadge));
    menu.newNoticeObject = &badge.gameObject();
}

void BuildMenuInventory(engine::GameObject& root) {
    root.AddComponent<engine::RectTransform>().sizeDelta = {kMenuSize, kMenuSize};
    // Wired before it wakes: its creation step reads the inventory into these parts.
    auto& button = MakeButton(root, "button", 0, 0, kMenuSize, kMenuSize, kHeader);
    // Icon, track and gauge lie on top of the button and are made quiet, so a click on them still
    // reaches it.
    auto& icon = Quiet(Panel(button.gameObject(), "iconImage", 0, 14, 36, 30, kTextLight));
    TermLabel(button.gameObject(), "caption", "UI/inventory_title", 0, -14, kMenuSize - 4, 22, 15, kTextDark);
    Quiet(Panel(button.gameObject(), "gaugeTrack", 0, -34, kMenuSize - 12, 8, {0.1f, 0.1f, 0.14f, 1}));
    auto& gauge = Quiet(Panel(button.gameObject(), "gaugeImage", 0, -34, kMenuSize - 12, 8, kTextLight));
    // Menu_Inventory tweens the fill amount, which needs the Filled type.
    gauge.type = engine::Image::Type::Filled;
    // Centred at -42 - 14 = -56, the count sits below the button, outside the 84 by 84 root.
    auto& count = Label(root, "countText", 0, -kMenuSize / 2 - 14, kMenuSize + 20, 24, 16, kTextLight);
    auto& menu = root.AddComponent<Menu_Inventory>();
    menu.button = &button;
    menu.iconImage = &icon;
    menu.gaugeImage = &gauge;
    menu.countText = &count;
}

// Lays out the stat popup: a dimmed backdrop, the window with character and stat grid, and the
// details panel on top. The fields _bg and _closeBtn come from the popup base; the others belong
// to CharacterStatPopup.
void BuildCharacterStatPopup(engine::GameObject& root) {
    constexpr float kW = 980;
    constexpr float kH = 620;
    Stretch(root);
    root.AddComponent<engine::CanvasGroup>();
    auto& popup = root.AddComponent<CharacterStatPopup>();
    auto& bg = MakeButton(root, "_bg", 0, 0, 0, 0, kDim);
    Stretch(bg.gameObject());
    // The backdrop is a button only to receive clicks, so it shows no hover or press effect.
    bg.transition = engine::Selectable::Transition::None;
    popup._bg = &bg;
    auto& window = Panel(root, "window", 0, 0, kW, kH, kPanel).gameObject();
    popup._closeBtn = &MakeButton(window, "_closeBtn", kW / 2 - 36, kH / 2 - 36, 52, 52, kCancel);
    Label(popup._closeBtn->gameObject(), "caption", 0, 0, 52, 52, 26, kTextLight).SetText("X");
    TermLabel(window, "title", "UI/character_title", -250, kH / 2 - 40, 400, 50, 30, kTextLight);
    // The dark fill is what shows when no render is available. CharacterStatPopup sets the colour
    // to white along with the texture, which would otherwise be tinted almost black.
    popup.characterImg = &Quiet(Panel(window, "characterImg", -300, 0, 220, 380, {0.08f, 0.09f, 0.12f, 1}));
    Label(window, "levelCaption", -340, -230, 80, 40, 22, kTextLight).SetText("Lv.");
    popup.levelText = &Label(window, "levelText", -270, -230, 80, 40, 24, kTextLight, engine::TextAnchor::MiddleLeft);
    TermLabel(window, "statPointCaption", "UI/stat_points", 80, kH / 2 - 100, 260, 40, 22, kTextLight,
              engine::TextAnchor::MiddleLeft);
    popup.statPointText = &Label(window, "statPointText", 260, kH / 2 - 100, 80, 40, 26, kGold);
    // High enough for seven rows; a further base stat would need a larger factor.
    auto& gridObject = Element(window, "statGrid", 170, -20, 460, 7 * Zelk::ItemTemplates::kStatRowHeight);
    auto& grid = gridObject.AddComponent<Zelk::StatGrid>();
    // The grid gets a function that creates a row under a given parent, so it can make as many as
    // its data needs. The row width of 460 equals the grid's.
    grid.statTemplate = [](engine::GameObject& parent) -> Zelk::StatCell& {
        return Zelk::ItemTemplates::MakeStatRow(parent, 460, true);
    };
    popup.statGrid = &grid;
    popup.detailsBtn = &MakeButton(window, "detailsBtn", 170, -kH / 2 + 60, 240, 56, kHeader);
    TermLabel(popup.detailsBtn->gameObject(), "caption", "UI/stat_details", 0, 0, 236, 52, 22, kTextLight);

    // Spans x from -70 to 410 and so covers the grid, which runs from -60 to 400, as well as the
    // details button. Being created last, it comes after them among the window's children.
    auto& panel = Panel(window, "statDetailsField", 170, 0, 480, 580, {0.1f, 0.11f, 0.15f, 0.97f}).gameObject();
    auto& field = panel.AddComponent<Zelk::StatDetailsField>();
    TermLabel(panel, "title", "UI/stat_details", 0, 260, 300, 40, 24, kTextLight);
    field.closeBtn = &MakeButton(panel, "closeBtn", 210, 260, 44, 44, kCancel);
    Label(field.closeBtn->gameObject(), "caption", 0, 0, 44, 44, 22, kTextLight).SetText("X");
    auto& statRoot = Element(panel, "statRoot", 0, -20, 440, 500);
    field.statRoot = &statRoot;
    // Uses the same row builder as the grid, but with the 440 width of statRoot and false as the
    // last argument.
    field.statTemplate = [](engine::GameObject& parent) -> Zelk::StatCell& { return Zelk::ItemTemplates::MakeStatRow(parent, 440, false); };
    // Stays inactive until the details button's handler in CharacterStatPopup activates and fills
    // it.
    panel.SetActive(false);
    popup.statDetailsField = &field;
}

}  // namespace

// Paths with a kTemplatePath constant use it, so the registration can't drift from the class. The
// ones written out here must match the string passed to Instantiate exactly.
void Register() {
    engine::Resources::RegisterTemplate("Prefabs/UI/Object/CharacterInfoUI", BuildCharacterInfo);
    engine::Resources::RegisterTemplate("Prefabs/UI/Object/ExpUI", BuildExpUI);
    engine::Resources::RegisterTemplate(LevelUpUI::kTemplatePath, BuildLevelUp);
    engine::Resources::RegisterTemplate("Prefabs/UI/Object/WarningUI", BuildWarning);
    engine::Resources::RegisterTemplate("Prefabs/UI/Object/AttributeView", BuildAttributeView);
    engine::Resources::RegisterTemplate(CharacterStatPopup::kTemplatePath, BuildCharacterStatPopup);
    // BuildMenu needs a type and a caption term, while a builder gets just the root, so a small
    // lambda supplies both.
    engine::Resources::RegisterTemplate(Menu_Character::kTemplatePath, [](engine::GameObject& r) { BuildMenu<Menu_Character>(r, "UI/menu_character"); });
    engine::Resources::RegisterTemplate(Menu_Skill::kTemplatePath, [](engine::GameObject& r) { BuildMenu<Menu_Skill>(r, "UI/menu_skill"); });
    engine::Resources::RegisterTemplate(Menu_Social::kTemplatePath, [](engine::GameObject& r) { BuildMenu<Menu_Social>(r, "UI/menu_social"); });
    engine::Resources::RegisterTemplate(Menu_Shop::kTemplatePath, [](engine::GameObject& r) { BuildMenu<Menu_Shop>(r, "UI/menu_shop"); });
    engine::Resources::RegisterTemplate(Menu_Post::kTemplatePath, [](engine::GameObject& r) { BuildMenu<Menu_Post>(r, "UI/menu_post"); });
    engine::Resources::RegisterTemplate(Menu_Inventory::kTemplatePath, BuildMenuInventory);
}

}  // namespace Zelk::StatusTemplates
