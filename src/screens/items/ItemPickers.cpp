/*
 * Builds the widget trees of both picker popups and handles what the player selects in them.
 * RegisterItemPickerTemplates ties each builder to its prefab path; a builder adds the popup
 * component and fills its handles, and Initialize later feeds the grid. In the single picker a tap
 * goes straight to the callback, while the multi picker gathers taps in `selectedItemDatas` until
 * apply. Both run the callback first and OnClickBg after it.
 */
#include "screens/items/ItemPickers.hpp"

#include <algorithm>

#include "engine/Resources.hpp"
#include "ui/templates/TemplateKit.hpp"

namespace Zelk {

namespace {

using Zelk::Scene::Play::UI::InventoryContent;
using namespace Zelk::Common::UI::Templates;

constexpr float kWindowW = 1040;
constexpr float kWindowH = 620;

// The popup's frame, its buttons handed to the popup, and the grid's list inside its window.
engine::GameObject& Frame(engine::GameObject& root, Zelk::Common::UI::PopupBase& popup, const char* title,
                          engine::Handle<InventoryContent>& grid) {
    const auto frame = PopupFrame(root, kWindowW, kWindowH, title);
    popup._bg = frame.bg;
    popup._closeBtn = frame.close;
    auto& window = *frame.window;
    // The grid is 6 * 156 = 936 wide and 620 - 180 = 440 high, leaving 104 of the window's width
    // and 180 of its height for the title, buttons and margins. The list inside takes the same
    // size, so change both together.
    auto& gridObject = Element(window, "inventoryContent", 0, -20, 6 * 156, kWindowH - 180);
    auto& list = Element(gridObject, "scrollList", 0, 0, 6 * 156, kWindowH - 180);
    auto& scroller = list.AddComponent<engine::Scroller>();
    auto& content = gridObject.AddComponent<InventoryContent>();
    content.scrollList = &scroller;
    grid = &content;
    return window;
}

void BuildSelect(engine::GameObject& root) {
    auto& popup = root.AddComponent<SelectInventoryItemUI>();
    Frame(root, popup, "UI/item_select_title", popup.inventoryContent);
}

void BuildMultiSelect(engine::GameObject& root) {
    auto& popup = root.AddComponent<MultiSelectInventoryItemUI>();
    auto& window = Frame(root, popup, "UI/item_multi_select_title", popup.inventoryContent);
    // The y offset is -620 / 2 + 50 = -260; it is derived from kWindowH so that the button follows
    // the window's lower edge when the height changes.
    auto& apply = MakeButton(window, "applyBtn", 0, -kWindowH / 2 + 50, 240, 64, kConfirm);
    TermLabel(apply.gameObject(), "caption", "UI/common_confirm", 0, 0, 230, 60, 26, kTextLight);
    popup.applyBtn = &apply;
}

}  // namespace

engine::Task<void> SelectInventoryItemUI::Initialize(UIDataPtr uiData) {
    {
        auto base = PopupBase::Initialize(uiData);
        co_await base;
    }
    data = std::dynamic_pointer_cast<SelectInventoryItemData>(uiData);
    if (!data) co_return;
    if (auto* grid = inventoryContent.Get()) {
        grid->SetData(data->itemDatas, [this](ItemSlot& slot) { OnClick(slot); }, nullptr, std::nullopt, false);
    }
}

void SelectInventoryItemUI::OnClick(ItemSlot& itemSlot) {
    // A tap on an empty slot neither calls back nor closes the picker.
    if (!itemSlot.ItemData()) return;
    if (data && data->callback) data->callback(itemSlot.ItemData());
    OnClickBg();
}

void MultiSelectInventoryItemUI::Awake() {
    PopupBase::Awake();
    if (auto* apply = applyBtn.Get()) Bind(apply->onClick.AddListener([this] { ApplySelectedItemDatas(); }));
}

engine::Task<void> MultiSelectInventoryItemUI::Initialize(UIDataPtr uiData) {
    {
        auto base = PopupBase::Initialize(uiData);
        co_await base;
    }
    data = std::dynamic_pointer_cast<MultiSelectInventoryItemUIData>(uiData);
    if (auto* grid = inventoryContent.Get()) {
        // This grid is filled by category, not from a list in the opening data as in the single
        // picker, so it is filled even when the cast above gave null.
        grid->SetData(Rpg::Network::Data::ItemCategory::ETC,
                      [this](ItemSlot& slot) { SelectData(slot.ItemData()); }, nullptr, std::nullopt, false);
    }
    if (data) {
        // Runs after SetData so that the marks land on the filled grid. SelectData toggles, so an
        // item listed twice in `selectedDatas` would end up unselected.
        for (const auto& item : data->selectedDatas) SelectData(item);
    }
}

// Toggles one item and keeps the list and the grid's mark in step. Tapping ids 7, 9 and 7 again
// leaves only 9; the list keeps the order of picking.
void MultiSelectInventoryItemUI::SelectData(const ItemDataPtr& itemData) {
    if (!itemData) return;
    // The same item, also when a screen holds another copy of its record.
    auto found = std::find_if(selectedItemDatas.begin(), selectedItemDatas.end(),
                              [&](const ItemDataPtr& held) { return held && held->itemId == itemData->itemId; });
    auto* grid = inventoryContent.Get();
    if (found != selectedItemDatas.end()) {
        selectedItemDatas.erase(found);
        if (grid != nullptr) grid->Select(itemData->itemId, false);
    } else {
        selectedItemDatas.push_back(itemData);
        if (grid != nullptr) grid->Select(itemData->itemId, true);
    }
}

void MultiSelectInventoryItemUI::ApplySelectedItemDatas() {
    // The callback receives its own copy of the list, though the records in it are still shared.
    // An empty selection is reported too.
    if (data && data->callback) data->callback(std::vector<ItemDataPtr>(selectedItemDatas));
    OnClickBg();
}

void RegisterItemPickerTemplates() {
    engine::Resources::RegisterTemplate("Prefabs/UI/Popup/SelectInventoryItemPopup", BuildSelect);
    engine::Resources::RegisterTemplate("Prefabs/UI/Popup/MultiSelectInventoryItemPopup", BuildMultiSelect);
}

}  // namespace Zelk
