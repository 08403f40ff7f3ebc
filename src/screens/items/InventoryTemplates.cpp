// The inventory window built in code: the character with its seven equipped slots on the left,
// the category tabs, the slot count and the item grid on the right, and the current-stat
// panel over the character.

#include "engine/Resources.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.hpp"
#include "engine/ui/RectMask.hpp"
#include "engine/ui/Scroller.hpp"
#include "screens/items/InventoryUI.hpp"
#include "screens/items/ItemScreenTemplates.hpp"
#include "screens/items/ItemSlotTemplates.hpp"
#include "ui/templates/TemplateKit.hpp"

namespace Zelk::ItemTemplates {

using namespace Zelk::Common::UI::Templates;

namespace {

constexpr float kWindowW = 1180;
constexpr float kWindowH = 660;
constexpr float kCell = 96;
constexpr float kSpacing = 12;
// Six cells and five gaps: 6 * 96 + 5 * 12 = 636. GridRow makes six slots, so the two sixes must
// change together.
constexpr float kGridW = 6 * kCell + 5 * kSpacing;
// 4 * 96 + 20 = 404, while four rows with three gaps of 12 need 420, so the mask cuts the last of
// four rows a little.
constexpr float kGridH = 4 * kCell + 20;
constexpr engine::Color kGold{1, 0.85f, 0.35f, 1};

// Makes one row for the grid's scroller. The slots are created at 0, 0 because the layout group
// places them, and the group's spacing is left alone here since InventoryItemCell::SetData writes
// it from the first record.
InventoryItemCell& GridRow(engine::GameObject& content) {
    auto& row = engine::GameObject::Create("InventoryItemCell", &content);
    row.AddComponent<engine::RectTransform>().sizeDelta = {kGridW, kCell};
    auto& layout = row.AddComponent<engine::HorizontalLayoutGroup>();
    layout.childForceExpandWidth = false;
    layout.childForceExpandHeight = false;
    auto& cell = row.AddComponent<InventoryItemCell>();
    cell.layoutGroup = &layout;
    for (int i = 0; i < 6; ++i) {
        auto& slot = MakeInventorySlot(row, "rowCells" + std::to_string(i), 0, 0, kCell);
        // Slots are appended from left to right, and SetData adds this position to its starting
        // index to find the record.
        cell.rowCells.emplace_back(&slot);
    }
    return cell;
}

// The current categories with a tab; EVENT (3) has none.
constexpr const char* kTabTerms[5] = {"UI/inventory_consumable", "UI/inventory_equipment", "UI/inventory_quest", nullptr,
                                      "UI/inventory_etc"};

// Builds the tabs so that a position in tabObjects equals the category's number, which
// InventoryUI::Tab and InventoryUI::Start rely on when they cast between the two.
void BuildTabs(engine::GameObject& window, InventoryUI& popup) {
    // The first tab is centred at 230 + (10 - 318 + 10) = -68. With steps of 160 the four tabs
    // stand at -68, 92, 252 and 412.
    float x = 10 - kGridW / 2 + 10;
    for (int i = 0; i < 5; ++i) {
        if (kTabTerms[i] == nullptr) {
            // An empty handle holds the place of the category without a tab; without it the last
            // tab would answer for the wrong category. x is not advanced, so no gap shows on
            // screen.
            popup.tabObjects.emplace_back();
            continue;
        }
        auto& tabObject = Element(window, "tabObjects" + std::to_string(i), 230 + x, kWindowH / 2 - 60, 150, 52);
        auto& tab = tabObject.AddComponent<InventoryTab>();
        auto& button = MakeButton(tabObject, "button", 0, 0, 150, 52, kCancel);
        tab.button = &button;
        auto& active = Panel(button.gameObject(), "activeObject", 0, 0, 150, 52, kConfirm);
        active.raycastTarget = false;
        // A tab starts in its unselected look: the active panel is hidden and the inactive one is
        // left on. InventoryTab::SetActive later swaps the two.
        active.gameObject().SetActive(false);
        tab.activeObject = &active.gameObject();
        auto& inactive = Panel(button.gameObject(), "deactiveObject", 0, 0, 150, 52, kHeader);
        inactive.raycastTarget = false;
        tab.deactiveObject = &inactive.gameObject();
        TermLabel(button.gameObject(), "caption", kTabTerms[i], 0, 0, 146, 48, 20, kTextLight);
        auto& badge = Panel(tabObject, "newIconObject", 66, 20, 16, 16, {1, 0.35f, 0.3f, 1});
        badge.raycastTarget = false;
        // The badge stays hidden until InventoryTab::SetNew finds new items in the category.
        badge.gameObject().SetActive(false);
        tab.newIconObject = &badge.gameObject();
        popup.tabObjects.emplace_back(&tab);
        x += 160;
    }
}

void BuildEquippedSlots(engine::GameObject& window, InventoryUI& popup) {
    // Index = client equipment type - 1: Weapon, Body, Arm, Leg, Addon, Weapon2, Weapon3.
    const engine::Vector2 at[7] = {{-500, 130}, {-220, 130}, {-220, 20}, {-220, -90}, {-220, -200}, {-500, 20}, {-500, -90}};
    // The weapon page of each slot, or -1 for a slot that is no weapon. Index 5 is client type 6,
    // Weapon2, so it gets page 1 and stands at -500, 20 under the first weapon.
    const int weaponPage[7] = {0, -1, -1, -1, -1, 1, 2};
    for (int i = 0; i < 7; ++i) {
        const std::string name = "equippedSlots" + std::to_string(i);
        // The two makers return different slot types, so both results are cast to the common base
        // to give the conditional one type.
        ItemSlot* slot = weaponPage[i] >= 0
                             ? static_cast<ItemSlot*>(&MakeWeaponSlot(window, name, at[i].x, at[i].y, kCell, weaponPage[i]))
                             : static_cast<ItemSlot*>(&MakeInventorySlot(window, name, at[i].x, at[i].y, kCell));
        // The order of insertion is the slot index that FillEquippedSlot takes, so it must follow
        // the client equipment types.
        popup.equippedSlots.emplace_back(slot);
    }
}

// Builds the stat panel hidden. At 420 wide around x -360 it spans -570 to -150 and covers both
// columns of equipped slots when it is shown.
void BuildStatPanel(engine::GameObject& window, InventoryUI& popup) {
    auto& panel = Panel(window, "statDetailsField", -360, -20, 420, 560, {0.1f, 0.11f, 0.15f, 0.97f}).gameObject();
    auto& field = panel.AddComponent<StatDetailsField>();
    TermLabel(panel, "title", "UI/stat_details", 0, 250, 300, 40, 24, kTextLight);
    field.closeBtn = &MakeButton(panel, "closeBtn", 180, 250, 44, 44, kCancel);
    Label(field.closeBtn->gameObject(), "caption", 0, 0, 44, 44, 22, kTextLight).SetText("X");
    auto& root = Element(panel, "statRoot", 0, -20, 380, 480);
    field.statRoot = &root;
    // The field gets a function instead of finished rows, so rows 380 wide, as wide as statRoot,
    // can be made under whichever parent it passes.
    field.statTemplate = [](engine::GameObject& parent) -> StatCell& { return MakeStatRow(parent, 380, false); };
    panel.SetActive(false);
    popup.statDetailsField = &field;
}

// Builds the window's object tree and hands the parts to InventoryUI through its handles. It fills
// in no player data; InventoryUI::Initialize and InventoryUI::Start do that.
void BuildInventoryPopup(engine::GameObject& root) {
    Stretch(root);
    root.AddComponent<engine::CanvasGroup>();
    auto& popup = root.AddComponent<InventoryUI>();
    // The zero size does not matter, as Stretch then fits the backdrop to the root. Its transition
    // is off so the dimmed area does not change its look like an ordinary button.
    auto& bg = MakeButton(root, "_bg", 0, 0, 0, 0, kDim);
    Stretch(bg.gameObject());
    bg.transition = engine::Selectable::Transition::None;
    popup._bg = &bg;
    auto& window = Panel(root, "window", 0, 0, kWindowW, kWindowH, kPanel).gameObject();
    popup._closeBtn = &MakeButton(window, "_closeBtn", kWindowW / 2 - 36, kWindowH / 2 - 36, 52, 52, kCancel);
    Label(popup._closeBtn->gameObject(), "caption", 0, 0, 52, 52, 26, kTextLight).SetText("X");

    TermLabel(window, "title", "UI/inventory_title", -360, kWindowH / 2 - 40, 300, 50, 30, kTextLight);
    auto& portrait = Panel(window, "characterImage", -360, 20, 160, 300, {0.08f, 0.09f, 0.12f, 1});
    // The portrait takes no pointer hits. Its dark colour is a placeholder that InventoryUI turns
    // white once it has a rendered texture.
    portrait.raycastTarget = false;
    popup.characterImage = &portrait;
    Label(window, "levelCaption", -420, -200, 80, 40, 22, kTextLight).SetText("Lv.");
    popup.levelText = &Label(window, "levelText", -360, -200, 60, 40, 24, kTextLight, engine::TextAnchor::MiddleLeft);
    Panel(window, "moneyIcon", -530, -270, 28, 28, kGold).raycastTarget = false;
    popup.moneyText = &Label(window, "moneyText", -410, -270, 220, 40, 24, kGold, engine::TextAnchor::MiddleLeft);
    popup.statDetailsBtn = &MakeButton(window, "statDetailsBtn", -220, -270, 140, 48, kHeader);
    TermLabel(popup.statDetailsBtn->gameObject(), "caption", "UI/stat_details", 0, 0, 136, 44, 18, kTextLight);
    BuildEquippedSlots(window, popup);

    BuildTabs(window, popup);
    // The centre is 80 left of the grid's right edge and the label is 160 wide, so both end at x
    // 548 and the right-aligned count lines up with the grid.
    popup.amountText = &Label(window, "amountText", 230 + kGridW / 2 - 80, kWindowH / 2 - 112, 160, 36, 22, kTextLight,
                              engine::TextAnchor::MiddleRight);
    auto& gridObject = Element(window, "inventoryContent", 230, -40, kGridW, kGridH);
    auto& list = Element(gridObject, "scrollList", 0, 0, kGridW, kGridH);
    // The mask clips rows that scroll past the list's edges.
    list.AddComponent<engine::RectMask>();
    auto& scroller = list.AddComponent<engine::Scroller>();
    scroller.spacing = kSpacing;
    auto& grid = gridObject.AddComponent<Zelk::Scene::Play::UI::InventoryContent>();
    grid.scrollList = &scroller;
    // The same size and spacing that GridRow and kGridW are built on; with other values here, six
    // cells would no longer fill the row's width exactly.
    grid.cellSize = {kCell, kCell};
    grid.cellSpacing = kSpacing;
    grid.rowTemplate = GridRow;
    popup.inventoryContent = &grid;
    // Added after the slots and the portrait it overlaps, so it is the last child of the window.
    BuildStatPanel(window, popup);
}

}  // namespace

void RegisterInventoryTemplates() {
    // Only hands over the builder under the popup's path; the path constant is shared with
    // InventoryUI so the two cannot drift apart.
    engine::Resources::RegisterTemplate(InventoryUI::kTemplatePath, BuildInventoryPopup);
}

}  // namespace Zelk::ItemTemplates
