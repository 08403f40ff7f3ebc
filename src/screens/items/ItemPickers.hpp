#pragma once
// The two item pickers over the item grid: one picks a single item and closes, the other
// toggles several items and hands them back on its apply button. Closing either by its close
// button or background hands nothing back.
//
//   auto data = std::make_shared<SelectInventoryItemData>();
//   data->itemDatas = equipment;
//   data->callback = [](ItemDataPtr picked) { ... };
//   co_await UIExtension::Open(data);

#include <functional>
#include <memory>
#include <vector>

#include "engine/Handle.hpp"
#include "engine/ui/Button.hpp"
#include "screens/items/InventoryContent.hpp"
#include "ui/base/PopupBase.hpp"

namespace Zelk {

class SelectInventoryItemData : public Zelk::Common::Data::PopupData {
public:
    SelectInventoryItemData() : PopupData(Zelk::Common::Data::UIType::SelectInventoryItemPopup) {}
    std::vector<ItemDataPtr> itemDatas;
    std::function<void(ItemDataPtr)> callback;
};

class SelectInventoryItemUI : public Zelk::Common::UI::PopupBase {
public:
    engine::Handle<Zelk::Scene::Play::UI::InventoryContent> inventoryContent;
    std::shared_ptr<SelectInventoryItemData> data;

    engine::Task<void> Initialize(UIDataPtr uiData) override;
    void OnClick(ItemSlot& itemSlot);
};

class MultiSelectInventoryItemUIData : public Zelk::Common::Data::PopupData {
public:
    MultiSelectInventoryItemUIData() : PopupData(Zelk::Common::Data::UIType::MultiSelectInventoryItemPopup) {}
    std::function<void(std::vector<ItemDataPtr>)> callback;
    std::vector<ItemDataPtr> selectedDatas;
};

class MultiSelectInventoryItemUI : public Zelk::Common::UI::PopupBase {
public:
    engine::Handle<engine::Button> applyBtn;
    engine::Handle<Zelk::Scene::Play::UI::InventoryContent> inventoryContent;
    std::shared_ptr<MultiSelectInventoryItemUIData> data;
    std::vector<ItemDataPtr> selectedItemDatas;

    engine::Task<void> Initialize(UIDataPtr uiData) override;
    void SelectData(const ItemDataPtr& itemData);
    void ApplySelectedItemDatas();

protected:
    void Awake() override;
};

// The two pickers' templates ("Prefabs/UI/Popup/SelectInventoryItemPopup" and
// "Prefabs/UI/Popup/MultiSelectInventoryItemPopup").
void RegisterItemPickerTemplates();

}  // namespace Zelk
