// The equipment detail popup, its property rows, skill icons and weapon-slot chooser, and the
// HUD's weapon-change widget, built in code.

#include "engine/Resources.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "screens/items/EquipmentInfoUI.hpp"
#include "screens/items/ItemScreenTemplates.hpp"
#include "screens/items/ItemSlotTemplates.hpp"
#include "screens/items/WeaponChangeUI.hpp"
#include "ui/templates/TemplateKit.hpp"

namespace Zelk::ItemTemplates {

using namespace Zelk::Common::UI::Templates;

namespace {

// Positions in the window are measured from its centre with y upward, so its edges lie at x = -410
// and 410, y = -320 and 320.
constexpr float kWindowW = 820;
constexpr float kWindowH = 640;
constexpr float kRowH = 36;
constexpr float kSkillSize = 72;

// ChildCount is read before the row is added, so it is the new row's index: the first sits at y =
// 100, the second at 64, the third at 28. It counts every child, so the parent should hold nothing
// but rows. Six rows fit the 240 high statRoot, the sixth reaching down to -98.
engine::GameObject& PropertyRow(engine::GameObject& parent) {
    const float y = 100 - kRowH * static_cast<float>(parent.ChildCount());
    auto& row = Element(parent, "textPair", 0, y, 360, kRowH);
    auto& pair = row.AddComponent<TextPair>();
    pair.firstText = &Label(row, "firstText", -60, 0, 230, kRowH, 20, kTextLight, engine::TextAnchor::MiddleLeft);
    pair.secondText = &Label(row, "secondText", 120, 0, 110, kRowH, 20, {0.5f, 0.9f, 0.55f, 1}, engine::TextAnchor::MiddleRight);
    return row;
}

// Places icons left to right by the same child count, 86 apart: x = -110, -24, 62. The slot
// component sits on the button's own object, so the returned object carries both.
engine::GameObject& SkillIcon(engine::GameObject& parent) {
    const float x = -110 + (kSkillSize + 14) * static_cast<float>(parent.ChildCount());
    auto& button = MakeButton(parent, "itemSkillSlot", x, 0, kSkillSize, kSkillSize, kHeader);
    auto& slot = button.gameObject().AddComponent<ItemSkillSlot>();
    auto& icon = Panel(button.gameObject(), "iconImage", 0, 0, kSkillSize - 12, kSkillSize - 12, kTextLight);
    // Keeps the image out of pointer hits, so a press goes to the button under it.
    icon.raycastTarget = false;
    slot.iconImage = &icon;
    slot.tooltipButton = &button;
    return button.gameObject();
}

// Hands the caption back through the optional pointer, for callers that need to change the text
// later.
engine::Button& CaptionButton(engine::GameObject& parent, const std::string& name, const std::string& term, float x,
                              float y, float w, engine::Color color, engine::LocalizedText** caption = nullptr) {
    auto& button = MakeButton(parent, name, x, y, w, 60, color);
    auto& text = TermLabel(button.gameObject(), "caption", term, 0, 0, w - 8, 56, 24, kTextLight);
    if (caption != nullptr) *caption = &text;
    return button;
}

// Builds the slot chooser, hidden, over the foot of the window. Centred at y = -200 and 220 high,
// it spans -310 to -90 and so covers the discard and equip buttons at y = -260; it is added to the
// window after them.
void BuildChooser(engine::GameObject& window, EquipmentInfoUI& popup) {
    auto& panel = Panel(window, "weaponQuickSlotAssignUI", 0, -kWindowH / 2 + 120, kWindowW - 40, 220, kHeader).gameObject();
    auto& chooser = panel.AddComponent<WeaponQuickSlotAssignUI>();
    TermLabel(panel, "title", "UI/weapon_slot_choose", 0, 80, kWindowW - 80, 40, 22, kTextLight);
    for (int i = 0; i < 3; ++i) {
        // The slots stand at x = -220, -80 and 60, left of the cancel button at 270. Their order
        // in quickSlots matches the index given to MakeWeaponSlot.
        auto& slot = MakeWeaponSlot(panel, "quickSlots" + std::to_string(i), -220 + 140.0f * static_cast<float>(i), -16, 110, i);
        chooser.quickSlots.emplace_back(&slot);
    }
    chooser.cancelButton = &CaptionButton(panel, "cancelButton", "UI/common_cancel", 270, -16, 160, kCancel);
    panel.SetActive(false);
    popup.weaponQuickSlotAssignUI = &chooser;
}

void BuildEquipmentInfoPopup(engine::GameObject& root) {
    Stretch(root);
    root.AddComponent<engine::CanvasGroup>();
    auto& popup = root.AddComponent<EquipmentInfoUI>();
    // The dimming background is added before the window, which has to lie above it. Its zero size
    // is replaced by Stretch, and without a transition a press does not tint the whole screen.
    auto& bg = MakeButton(root, "_bg", 0, 0, 0, 0, kDim);
    Stretch(bg.gameObject());
    bg.transition = engine::Selectable::Transition::None;
    popup._bg = &bg;
    auto& window = Panel(root, "window", 0, 0, kWindowW, kWindowH, kPanel).gameObject();
    popup._closeBtn = &MakeButton(window, "_closeBtn", kWindowW / 2 - 40, kWindowH / 2 - 40, 56, 56, kCancel);
    Label(popup._closeBtn->gameObject(), "caption", 0, 0, 56, 56, 28, kTextLight).SetText("X");

    const float left = -kWindowW / 2 + 110;
    const float top = kWindowH / 2 - 110;
    popup.itemSlot = &MakeInventorySlot(window, "itemSlot", left, top, 140);
    auto& tier = Element(window, "itemTier", left, top - 90, 140, 24).AddComponent<ItemTier>();
    // The marks share one spot, so no more than one should be active at a time. A mark's position
    // in tier.objects is its grade, and the grade of -1 set below fits the starting state, where
    // none is shown.
    for (int g = 0; g < kGradeCount; ++g) {
        auto& mark = Panel(tier.gameObject(), "grade" + std::to_string(g), 0, 0, 140, 24, GradeColor(g));
        Label(mark.gameObject(), "caption", 0, 0, 140, 24, 16, kTextLight).SetText("Grade " + std::to_string(g));
        mark.gameObject().SetActive(false);
        tier.objects.emplace_back(&mark.gameObject());
    }
    tier.grade = -1;
    popup.itemTier = &tier;
    popup.equipmentTypeText = &Label(window, "equipmentTypeText", -40, kWindowH / 2 - 60, 200, 36, 20, {0.8f, 0.85f, 1, 1},
                                     engine::TextAnchor::MiddleLeft);
    popup.equipmentStateText = &TermLabel(window, "equipmentStateText", "UI/equipped", 160, kWindowH / 2 - 60, 160, 36, 20,
                                          {0.4f, 0.9f, 0.5f, 1}, engine::TextAnchor::MiddleLeft);
    popup.equipmentNameText = &TermLabel(window, "equipmentNameText", "", 100, kWindowH / 2 - 110, 520, 50, 32, kTextLight,
                                         engine::TextAnchor::MiddleLeft);
    popup.equipmentNameTextSub = &TermLabel(window, "equipmentNameTextSub", "", 100, kWindowH / 2 - 160, 520, 36, 20,
                                            {0.85f, 0.85f, 0.9f, 1}, engine::TextAnchor::MiddleLeft);
    popup.equipmentDescriptionText = &TermLabel(window, "equipmentDescriptionText", "", 100, kWindowH / 2 - 210, 520, 60, 18,
                                                {0.8f, 0.8f, 0.85f, 1}, engine::TextAnchor::UpperLeft);
    auto& stats = Element(window, "statRoot", -190, -60, 380, 240);
    popup.statRoot = &stats;
    // Rows and icons are handed over as functions, so both roots start empty and the child counts
    // used for placing begin at 0.
    popup.statTemplate = PropertyRow;
    auto& skills = Element(window, "skillRoot", 200, -20, 340, kSkillSize);
    popup.skillRoot = &skills;
    popup.skillTemplate = SkillIcon;

    const float buttonsY = -kWindowH / 2 + 60;
    popup.removeButton = &CaptionButton(window, "removeButton", "Message/discard", -160, buttonsY, 220, kError);
    engine::LocalizedText* caption = nullptr;
    popup.equipButton = &CaptionButton(window, "equipButton", "UI/common_equip", 160, buttonsY, 220, kConfirm, &caption);
    popup.equipButtonText = caption;
    BuildChooser(window, popup);
}

void BuildWeaponChangeUI(engine::GameObject& root) {
    root.AddComponent<engine::RectTransform>().sizeDelta = {140, 190};
    auto& widget = root.AddComponent<WeaponChangeUI>();
    // The slot laid over this image is 112 wide against 128, so 8 units of grade colour show on
    // each side. tierColors is filled in grade order, so a grade indexes it directly.
    auto& tier = Panel(root, "tierImage", 0, 30, 128, 128, GradeColor(0));
    tier.raycastTarget = false;
    widget.tierImage = &tier;
    for (int g = 0; g < kGradeCount; ++g) widget.tierColors.push_back(GradeColor(g));
    widget.nextWeaponSlot = &MakePlainSlot(root, "nextWeaponSlot", 0, 30, 112);
    auto& track = Panel(root, "mpTrack", 0, -42, 128, 12, {0.1f, 0.1f, 0.15f, 1});
    track.raycastTarget = false;
    auto& fill = Panel(root, "mpImage", 0, -42, 128, 12, {0.35f, 0.65f, 1, 1});
    fill.raycastTarget = false;
    // A filled image draws only the part set by its fill amount; the track, of the same size and
    // place, shows as the empty rest.
    fill.type = engine::Image::Type::Filled;
    widget.mpImage = &fill;
    auto& button = MakeButton(root, "changeButton", 0, -75, 128, 44, kHeader);
    TermLabel(button.gameObject(), "caption", "UI/weapon_change", 0, 0, 124, 40, 20, kTextLight);
    widget.changeButton = &button;
}

}  // namespace

// Ties each path to its builder, so it has to run before either template is requested.
void RegisterEquipmentTemplates() {
    engine::Resources::RegisterTemplate(EquipmentInfoUI::kTemplatePath, BuildEquipmentInfoPopup);
    engine::Resources::RegisterTemplate(WeaponChangeUI::kTemplatePath, BuildWeaponChangeUI);
}

}  // namespace Zelk::ItemTemplates
