// The item detail popup and the HUD's quick-slot row, built in code.

#include "engine/Resources.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "screens/items/ItemInfoUI.hpp"
#include "screens/items/ItemScreenTemplates.hpp"
#include "screens/items/ItemSlotTemplates.hpp"
#include "ui/templates/TemplateKit.hpp"

namespace Zelk::ItemTemplates {

using namespace Zelk::Common::UI::Templates;

namespace {

constexpr float kWindowW = 760;
constexpr float kWindowH = 560;
// Shared by the assign panel and the HUD row. Both compute positions for three slots, and the HUD
// row also writes its width for three, so a new count needs those numbers changed as well.
constexpr int kQuickSlotCount = 3;
constexpr engine::Color kSlotBack{0.24f, 0.26f, 0.31f, 1};

// A quick slot: a button with the icon and the amount; the HUD's slots use the item on a tap.
QuickSlot& MakeQuickSlot(engine::GameObject& parent, const std::string& name, float x, float y, float size, bool use) {
    // The parts scale with size. At 100 the icon is 66 wide and raised by 6, and the amount is a
    // 60 by 26 box at 15, -36 with a font of 22, in the lower right.
    auto& button = MakeButton(parent, name, x, y, size, size, kSlotBack);
    auto& slot = button.gameObject().AddComponent<QuickSlot>();
    auto& icon = Panel(button.gameObject(), "itemImage", 0, 6, size * 0.66f, size * 0.66f, kTextLight);
    icon.raycastTarget = false;
    slot.itemImage = &icon;
    slot.itemAmountText = &Label(button.gameObject(), "itemAmountText", size * 0.15f, -size * 0.36f, size * 0.6f,
                                 size * 0.26f, static_cast<int>(size * 0.22f), kTextLight, engine::TextAnchor::MiddleRight);
    // Icon and amount start hidden, so a slot that has not been filled looks empty.
    icon.gameObject().SetActive(false);
    slot.itemAmountText->gameObject().SetActive(false);
    // Without use the button is still there, but useButton stays unset; the assign panel takes its
    // slots in that form.
    if (use) slot.useButton = &button;
    return slot;
}

engine::Button& CaptionButton(engine::GameObject& parent, const std::string& name, const std::string& term, float x,
                              float y, float w, engine::Color color) {
    auto& button = MakeButton(parent, name, x, y, w, 60, color);
    // The caption is 8 narrower and 4 lower than the button, which leaves a margin of 4 at the
    // sides and 2 above and below.
    TermLabel(button.gameObject(), "caption", term, 0, 0, w - 8, 56, 24, kTextLight);
    return button;
}

void BuildAssignPanel(engine::GameObject& window, ItemInfoUI& popup) {
    // Centred at -280 + 110 = -170 and 200 high, the panel spans -270 to -70 and so covers the
    // button row at -220 while it is shown.
    auto& panel = Panel(window, "quickSlotAssignUI", 0, -kWindowH / 2 + 110, kWindowW - 40, 200, kHeader).gameObject();
    auto& assign = panel.AddComponent<QuickSlotAssignUI>();
    TermLabel(panel, "title", "UI/quickslot_assign_title", 0, 72, kWindowW - 80, 40, 22, kTextLight);
    for (int i = 0; i < kQuickSlotCount; ++i) {
        // The slots stand at -200, -70 and 60, which leaves room for the cancel button that begins
        // at 170.
        const float x = -200 + 130.0f * static_cast<float>(i);
        auto& slot = MakeQuickSlot(panel, "quickSlots" + std::to_string(i), x, -10, 100, false);
        assign.quickSlots.emplace_back(&slot);
        auto& selected = Panel(panel, "selectedObjects" + std::to_string(i), x, -72, 100, 10, {0.3f, 0.85f, 0.45f, 1});
        selected.raycastTarget = false;
        selected.gameObject().SetActive(false);
        // quickSlots and selectedObjects are parallel lists: the bar at a position belongs to the
        // slot at the same position, so both must grow together in this loop.
        assign.selectedObjects.emplace_back(&selected.gameObject());
        // Players see 1 to 3 where the lists use 0 to 2.
        Label(slot.gameObject(), "number", -36, 36, 24, 24, 18, kTextLight).SetText(std::to_string(i + 1));
    }
    assign.cancelButton = &CaptionButton(panel, "cancelButton", "UI/common_cancel", 250, -10, 160, kCancel);
    panel.SetActive(false);
    popup.quickSlotAssignUI = &assign;
}

// Builds the popup's fixed layout and stores the parts in ItemInfoUI's handles. The buttons get no
// listeners here, and the name and description labels get no text of an item.
void BuildItemInfoPopup(engine::GameObject& root) {
    Stretch(root);
    root.AddComponent<engine::CanvasGroup>();
    auto& popup = root.AddComponent<ItemInfoUI>();
    auto& bg = MakeButton(root, "_bg", 0, 0, 0, 0, kDim);
    Stretch(bg.gameObject());
    bg.transition = engine::Selectable::Transition::None;
    popup._bg = &bg;
    auto& window = Panel(root, "window", 0, 0, kWindowW, kWindowH, kPanel).gameObject();
    popup._closeBtn = &MakeButton(window, "_closeBtn", kWindowW / 2 - 40, kWindowH / 2 - 40, 56, 56, kCancel);
    Label(popup._closeBtn->gameObject(), "caption", 0, 0, 56, 56, 28, kTextLight).SetText("X");

    popup.itemSlot = &MakeInventorySlot(window, "itemSlot", -kWindowW / 2 + 110, kWindowH / 2 - 110, 140);
    // The mark sits under the slot: the slot is centred at y 170 and ends at 100, and the tier is
    // centred at 80 and begins at 92, a gap of 8.
    auto& tier = Element(window, "itemTier", -kWindowW / 2 + 110, kWindowH / 2 - 200, 140, 24).AddComponent<ItemTier>();
    // One mark per grade, stacked in the same place and hidden. The position in objects is the
    // grade, so the order of this loop matters.
    for (int g = 0; g < kGradeCount; ++g) {
        auto& mark = Panel(tier.gameObject(), "grade" + std::to_string(g), 0, 0, 140, 24, GradeColor(g));
        Label(mark.gameObject(), "caption", 0, 0, 140, 24, 16, kTextLight).SetText("Grade " + std::to_string(g));
        mark.gameObject().SetActive(false);
        tier.objects.emplace_back(&mark.gameObject());
    }
    // Matches no position in objects, in keeping with the marks being hidden.
    tier.grade = -1;
    popup.itemTier = &tier;
    // The tag line is laid out from this value edge to edge: the type text ends at x 0, the slash
    // takes 0 to 20 and the quick-slot state begins at 20.
    const float textX = 90;
    popup.itemTypeText = &Label(window, "itemTypeText", textX - 170, kWindowH / 2 - 60, 160, 36, 20, {0.8f, 0.85f, 1, 1},
                                engine::TextAnchor::MiddleLeft);
    auto& slash = Label(window, "tagSlashObject", textX - 80, kWindowH / 2 - 60, 20, 36, 20, {0.8f, 0.85f, 1, 1});
    slash.SetText("/");
    popup.tagSlashObject = &slash.gameObject();
    // The object is kept instead of the label, because its term is fixed and it only has to be
    // shown or hidden as a whole.
    popup.quickSlotStateText = &TermLabel(window, "quickSlotStateText", "UI/quickslot_assigned", textX + 20, kWindowH / 2 - 60,
                                          180, 36, 20, {0.4f, 0.9f, 0.5f, 1}, engine::TextAnchor::MiddleLeft)
                                    .gameObject();
    popup.itemNameText = &TermLabel(window, "itemNameText", "", textX, kWindowH / 2 - 115, 480, 50, 32, kTextLight,
                                    engine::TextAnchor::MiddleLeft);
    popup.itemNameTextSub = &TermLabel(window, "itemNameTextSub", "", 0, 40, kWindowW - 80, 36, 22, {0.85f, 0.85f, 0.9f, 1},
                                       engine::TextAnchor::MiddleLeft);
    popup.itemDescriptionText = &TermLabel(window, "itemDescriptionText", "", 0, -20, kWindowW - 80, 80, 20,
                                           {0.8f, 0.8f, 0.85f, 1}, engine::TextAnchor::UpperLeft);

    // -280 + 60 = -220. The buttons are 200 wide and 240 apart, so gaps of 40 remain between them.
    const float buttonsY = -kWindowH / 2 + 60;
    popup.useButton = &CaptionButton(window, "useButton", "UI/item_use", -240, buttonsY, 200, kConfirm);
    popup.quickSlotAssignButton = &CaptionButton(window, "quickSlotAssignButton", "UI/quickslot", 0, buttonsY, 200, kHeader);
    popup.removeButton = &CaptionButton(window, "removeButton", "Message/discard", 240, buttonsY, 200, kError);
    // Added after the buttons it overlaps, which makes the panel the last child of the window.
    BuildAssignPanel(window, popup);
}

void BuildQuickSlotUI(engine::GameObject& root) {
    // Three slots of 100 and two gaps of 16 give a width of 332.
    root.AddComponent<engine::RectTransform>().sizeDelta = {3 * 100 + 2 * 16, 100};
    auto& row = root.AddComponent<QuickSlotUI>();
    for (int k = 0; k < kQuickSlotCount; ++k) {
        // The step of 116 is a slot and a gap, so the centres are -116, 0 and 116 and the outer
        // edges, -166 and 166, meet the row's width.
        auto& slot = MakeQuickSlot(root, "quickSlots" + std::to_string(k), -116 + 116.0f * static_cast<float>(k), 0, 100, true);
        row.quickSlots.emplace_back(&slot);
    }
}

}  // namespace

// Links the two builders to the paths that ItemInfoUI and QuickSlotUI declare. Nothing is built by
// this call itself; the functions are only passed on.
void RegisterItemInfoTemplates() {
    engine::Resources::RegisterTemplate(ItemInfoUI::kTemplatePath, BuildItemInfoPopup);
    engine::Resources::RegisterTemplate(QuickSlotUI::kTemplatePath, BuildQuickSlotUI);
}

}  // namespace Zelk::ItemTemplates
