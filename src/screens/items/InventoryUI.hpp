#pragma once
// The inventory window: money, level, the rendered character, seven equipped-item slots, one
// tab per item category with its new-items badge, the used and total slots of the category
// shown, the item grid over it and the current-stat panel. A click on an item clears its new
// mark and opens the equipment or the item detail popup. It follows the session's item and
// weapon-page events and the equip answer.

#include <functional>
#include <memory>
#include <vector>

#include "engine/Handle.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "foundation/IDataObserver.hpp"
#include "network/records/common/Int64ResponseData.hpp"
#include "network/records/rpg/RpgEnums.hpp"
#include "screens/items/InventoryContent.hpp"
#include "screens/items/ItemSlot.hpp"
#include "screens/items/StatDetailsField.hpp"
#include "ui/base/PopupBase.hpp"
#include "ui/data/UIData.hpp"

class CharacterRenderTexture;

namespace Zelk {

class InventoryTab : public engine::Component {
public:
    engine::Handle<engine::Button> button;
    engine::Handle<engine::GameObject> activeObject;
    engine::Handle<engine::GameObject> deactiveObject;
    engine::Handle<engine::GameObject> newIconObject;
    std::function<void()> onClick;

    void Initialize(std::function<void()> callback) { onClick = std::move(callback); }
    void SetActive(bool value);
    void SetNew(bool value);

protected:
    engine::Task<void> Start() override;
};

}  // namespace Zelk

class InventoryUIData : public Zelk::Common::Data::PopupData {
public:
    InventoryUIData() : PopupData(Zelk::Common::Data::UIType::InventoryPopup) {}
};

class InventoryUI : public Zelk::Common::UI::PopupBase,
                    public Quorlo::Common::IDataObserver<std::vector<Quorlo::Network::Data::Int64ResponseData>> {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/Popup/InventoryPopup";
    static constexpr const char* kRenderTemplate = "Prefabs/CharacterRenderTexture";
    using ItemCategory = Rpg::Network::Data::ItemCategory;

    engine::Handle<engine::Text> moneyText;
    engine::Handle<engine::Image> characterImage;
    std::vector<engine::Handle<Zelk::ItemSlot>> equippedSlots;
    engine::Handle<engine::Text> levelText;
    engine::Handle<engine::Button> statDetailsBtn;
    std::vector<engine::Handle<Zelk::InventoryTab>> tabObjects;
    engine::Handle<engine::Text> amountText;
    engine::Handle<Zelk::Scene::Play::UI::InventoryContent> inventoryContent;
    engine::Handle<Zelk::StatDetailsField> statDetailsField;
    engine::Handle<CharacterRenderTexture> characterRenderTexture;
    ItemCategory currentCategory = ItemCategory::NONE;

    // The server slot code of equipped slot i (client type i + 1).
    static int32_t ServerSlotOf(int index);

    engine::Task<void> Initialize(UIDataPtr uiData) override;
    engine::Task<void> OnBeginClose() override;

    void SwitchCategory(ItemCategory nextCategory);
    void OnClick(Zelk::ItemSlot& itemSlot);
    void UpdateItems(const std::vector<Zelk::Network::Data::ZelkItemData>& datas);
    void OnUpdateWeaponIndex(int index);
    void OnMessageReceived(int code, std::shared_ptr<std::vector<Quorlo::Network::Data::Int64ResponseData>> data) override;

protected:
    engine::Task<void> Start() override;
    void OnDestroy() override;

private:
    void FillEquippedSlot(int index);
    void FillEquippedSlot(int index, std::shared_ptr<Zelk::Network::Data::ZelkItemData> item);
    void WriteAmount(ItemCategory category);
    // Clears the category's new flag, its badge and every item's new mark, when it is new.
    void ClearNew(ItemCategory category);
    Zelk::InventoryTab* Tab(ItemCategory category) const;
    Zelk::ClickCallbck Click();
};
