// The skill screens' templates, built in code: the skill popup with its cells, the assign popup
// with three quick slots, and the two tooltips (type 9 without the assign button).

#include <string>

#include "engine/GameObject.hpp"
#include "engine/Resources.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "screens/items/ItemScreenKit.hpp"
#include "screens/items/ItemSlotTemplates.hpp"
#include "screens/items/SkillQuickSlotAssignUI.hpp"
#include "screens/items/SkillTemplates.hpp"
#include "screens/items/SkillTooltip.hpp"
#include "screens/items/SkillUI.hpp"
#include "ui/templates/TemplateKit.hpp"

namespace Zelk::ItemTemplates {

namespace {

using namespace Zelk::Common::UI::Templates;

// Positions below are offsets from the cell's centre, so edges are at plus and minus half these
// sizes: -kCellW / 2 + 60 is -330, which is 60 in from the left edge.
constexpr float kCellW = 780;
constexpr float kCellH = 120;
constexpr engine::Color kCell{0.22f, 0.25f, 0.33f, 1};
constexpr engine::Color kIcon{0.35f, 0.55f, 0.85f, 1};
constexpr engine::Color kNumber{0.98f, 0.78f, 0.25f, 1};

// Builds one row of the skill list and wires its parts. The position passed is 0, 0 because the
// layout group on the content object stacks the rows.
SkillQuickSlotCell& BuildCell(engine::GameObject& content) {
    auto& object = Panel(content, "skillCell", 0, 0, kCellW, kCellH, kCell).gameObject();
    auto& cell = object.AddComponent<SkillQuickSlotCell>();
    auto& icon = Panel(object, "iconImage", -kCellW / 2 + 60, 0, 88, 88, kIcon);
    cell.iconImage = &icon;
    // A fully transparent button with the icon's exact rectangle, so pressing the icon presses the
    // button.
    cell.infoButton = &MakeButton(object, "infoButton", -kCellW / 2 + 60, 0, 88, 88, {1, 1, 1, 0});
    // The cell keeps a handle to the text only, while the object hidden here is the text's parent;
    // the number appears only once that parent is made active.
    auto& number = Panel(object, "slotNumber", -kCellW / 2 + 24, kCellH / 2 - 20, 32, 32, kNumber).gameObject();
    cell.slotNumberText = &Label(number, "slotNumberText", 0, 0, 32, 32, 20, kTextDark);
    number.SetActive(false);
    // Centred at -220 and 96 wide, it spans -268 to -172, clear of the skill icon, which ends at
    // -286.
    cell.itemSlot = &MakeInventorySlot(object, "itemSlot", -kCellW / 2 + 170, 0, 96);
    cell.nameText = &Label(object, "nameText", 60, 26, 340, 40, 26, kTextLight, engine::TextAnchor::MiddleLeft);
    cell.descriptionText = &Label(object, "descriptionText", 60, -22, 340, 52, 18, kTextLight, engine::TextAnchor::UpperLeft);
    cell.assignButton = &CaptionButton(object, "assignButton", "UI/skill_assign", kCellW / 2 - 80, 0, 130, 56, kConfirm);
    // Shares the assign button's rectangle, so just one of the two should be active at a time; a
    // new cell starts with assign.
    cell.removeButton = &CaptionButton(object, "removeButton", "UI/skill_remove", kCellW / 2 - 80, 0, 130, 56, kCancel);
    cell.removeButton->gameObject().SetActive(false);
    return cell;
}

void BuildSkillPopup(engine::GameObject& root) {
    auto& popup = root.AddComponent<SkillUI>();
    auto& window = PopupFrame(root, popup, "UI/skill_title", 860, 620);
    auto& view = Element(window, "scrollRect", 0, -30, kCellW + 20, 520);
    auto& scroll = view.AddComponent<engine::ScrollRect>();
    scroll.horizontal = false;
    auto& content = Element(view, "content", 0, 0, kCellW, 520);
    auto& layout = content.AddComponent<engine::VerticalLayoutGroup>();
    layout.spacing = 10;
    scroll.content = content.GetComponent<engine::RectTransform>();
    popup.scrollContent = &content;
    // Only the function is handed over; no cell exists until the popup calls it.
    popup.cellTemplate = BuildCell;
}

void BuildAssignPopup(engine::GameObject& root) {
    auto& popup = root.AddComponent<SkillQuickSlotAssignUI>();
    auto& window = PopupFrame(root, popup, "UI/skill_assign_title", 640, 520);
    popup.iconImage = &Panel(window, "iconImage", -220, 130, 110, 110, kIcon);
    popup.nameText = &Label(window, "nameText", 60, 170, 420, 44, 28, kTextLight, engine::TextAnchor::MiddleLeft);
    TermLabel(window, "cooltimeCaption", "UI/skill_cooltime", -10, 120, 160, 36, 20, kTextLight, engine::TextAnchor::MiddleLeft);
    popup.cooltimeText = &Label(window, "cooltimeText", 140, 120, 140, 36, 20, kTextLight, engine::TextAnchor::MiddleLeft);
    TermLabel(window, "energyCaption", "UI/skill_energy", -10, 80, 160, 36, 20, kTextLight, engine::TextAnchor::MiddleLeft);
    popup.energyText = &Label(window, "energyText", 140, 80, 140, 36, 20, kTextLight, engine::TextAnchor::MiddleLeft);
    popup.descriptionText = &Label(window, "descriptionText", 0, 0, 560, 80, 20, kTextLight, engine::TextAnchor::UpperLeft);
    // The loop index becomes the slot number: the popup uses a slot's place in quickSlots as its
    // key in the store, so the order of this loop must hold. The centres fall at -150, 0 and 150,
    // leaving 30 between slots 120 wide.
    for (int i = 0; i < 3; ++i) {
        auto& object = Panel(window, "quickSlots" + std::to_string(i), -150.0f + 150.0f * i, -150, 120, 120, kCell).gameObject();
        auto& slot = object.AddComponent<SkillQuickSlot>();
        // The label counts from 1, while the stored slot number counts from 0.
        Label(object, "number", -44, 44, 30, 30, 18, kNumber).SetText(std::to_string(i + 1));
        auto& icon = Panel(object, "iconImage", 0, 0, 90, 90, kIcon);
        icon.raycastTarget = false;
        // Hidden until SkillQuickSlot::Initialize finds a skill for the slot, so an unused slot
        // shows just its panel and number.
        icon.gameObject().SetActive(false);
        slot.iconImage = &icon;
        // Transparent and as large as the slot, so a press anywhere on the slot counts, not just
        // on the icon.
        slot.assignButton = &MakeButton(object, "assignButton", 0, 0, 120, 120, {1, 1, 1, 0});
        popup.quickSlots.emplace_back(&slot);
    }
}

// Builds both tooltip forms from one layout; withButton adds the assign button and the 70 units of
// height that make room for it.
void BuildTooltip(engine::GameObject& root, bool withButton) {
    auto& rect = root.AddComponent<engine::RectTransform>();
    rect.sizeDelta = {440, withButton ? 300.0f : 230.0f};
    root.AddComponent<engine::CanvasGroup>();
    auto& tooltip = root.AddComponent<SkillTooltip>();
    // Texts are placed down from the top edge at h / 2, so they keep the same distance from it in
    // both forms: the name is centred at 120 when h is 300 and at 85 when h is 230.
    const float h = rect.sizeDelta.y;
    // The zero size does not matter, since Stretch sets the background's extent afterwards.
    Stretch(Panel(root, "background", 0, 0, 0, 0, kPanel).gameObject());
    tooltip.nameText = &Label(root, "nameText", 0, h / 2 - 30, 400, 40, 26, kTextLight);
    TermLabel(root, "cooltimeCaption", "UI/skill_cooltime", -110, h / 2 - 70, 160, 30, 18, kTextLight);
    tooltip.cooltimeText = &Label(root, "cooltimeText", 30, h / 2 - 70, 120, 30, 18, kTextLight);
    TermLabel(root, "energyCaption", "UI/skill_energy", -110, h / 2 - 100, 160, 30, 18, kTextLight);
    tooltip.mpConsumptionText = &Label(root, "mpConsumptionText", 30, h / 2 - 100, 120, 30, 18, kTextLight);
    tooltip.descriptionText = &Label(root, "descriptionText", 0, h / 2 - 160, 400, 70, 18, kTextLight, engine::TextAnchor::UpperLeft);
    if (withButton) {
        // Placed up from the bottom edge: with h at 300 it is centred at -110 and reaches up to
        // -82, below the description, which ends at -45.
        auto& button = MakeButton<ExtendedButton>(root, "assignButton", 0, -h / 2 + 40, 180, 56, kConfirm);
        TermLabel(button.gameObject(), "caption", "UI/skill_assign", 0, 0, 170, 50, 20, kTextLight);
        // The listener keeps a handle to the image, so a passive event after the image is gone
        // changes nothing.
        engine::Handle<engine::Image> look(button.gameObject().GetComponent<engine::Image>());
        // The passive look: a greyed button.
        button.onPassive().AddListener([look] {
            if (auto* image = look.Get()) image->color = kCancel;
        });
        // In the form without a button this handle stays empty, so code that uses assignButton has
        // to test it first.
        tooltip.assignButton = &button;
    }
}

}  // namespace

// Ties each prefab path to its builder. Nothing is built here, and this must run before one of
// these paths is asked for. The paths have to match the ones the screens are opened by, letter for
// letter.
void RegisterSkillTemplates() {
    engine::Resources::RegisterTemplate("Prefabs/UI/Popup/SkillPopup", BuildSkillPopup);
    engine::Resources::RegisterTemplate("Prefabs/UI/Popup/SkillQuickSlotAssignPopup", BuildAssignPopup);
    // A builder receives only the root object, so the lambda supplies the second argument that
    // picks the tooltip form.
    engine::Resources::RegisterTemplate("Prefabs/UI/Popup/SkillToolTipUI", [](engine::GameObject& r) { BuildTooltip(r, true); });
    engine::Resources::RegisterTemplate("Prefabs/UI/Popup/SkillToolTipUI_NonButton",
                                        [](engine::GameObject& r) { BuildTooltip(r, false); });
}

}  // namespace Zelk::ItemTemplates
