#pragma once
// The item detail popup for items that are not equipment: icon, grade, category, name,
// description and quick-slot state; use and quick-slot assignment for consumables, and a
// discard with an amount picker for every item. It follows the inventory: a push that changes
// the item re-initialises it, one that leaves none closes it.

#include <memory>
#include <vector>

#include "engine/Handle.hpp"
#include "engine/localization/LocalizedText.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"
#include "foundation/IDataObserver.hpp"
#include "network/metadata/ItemType.hpp"
#include "network/records/rpg/ItemAmountData.hpp"
#include "screens/items/InventoryItemSlot.hpp"
#include "screens/items/ItemTier.hpp"
#include "screens/items/QuickSlot.hpp"
#include "ui/base/PopupBase.hpp"
#include "ui/data/UIData.hpp"
#include "ui/modal/ModalUIData.hpp"

class ItemInfoUIData : public Zelk::Common::Data::PopupData {
public:
    ItemInfoUIData() : PopupData(Zelk::Common::Data::UIType::ItemInfoPopup) {}
    explicit ItemInfoUIData(std::shared_ptr<Zelk::Network::Data::ZelkItemData> item) : ItemInfoUIData() {
        itemData = std::move(item);
    }

    std::shared_ptr<Zelk::Network::Data::ZelkItemData> itemData;
};

class ItemInfoUI : public Zelk::Common::UI::PopupBase,
                   public Quorlo::Common::IDataObserver<Rpg::Network::Data::ItemAmountData> {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/Popup/ItemInfoPopup";

    engine::Handle<InventoryItemSlot> itemSlot;
    engine::Handle<Zelk::ItemTier> itemTier;
    engine::Handle<engine::Text> itemTypeText;
    engine::Handle<engine::GameObject> tagSlashObject;
    engine::Handle<engine::GameObject> quickSlotStateText;
    engine::Handle<engine::LocalizedText> itemNameText;
    engine::Handle<engine::LocalizedText> itemNameTextSub;
    engine::Handle<engine::LocalizedText> itemDescriptionText;
    engine::Handle<engine::Button> useButton;
    engine::Handle<engine::Button> removeButton;
    engine::Handle<engine::Button> quickSlotAssignButton;
    engine::Handle<QuickSlotAssignUI> quickSlotAssignUI;
    std::shared_ptr<ItemInfoUIData> data;
    std::shared_ptr<Zelk::Network::MetaData::ItemType> itemType;

    engine::Task<void> Initialize(UIDataPtr uiData) override;

    void UpdateQuickSlotState(const QuickSlotMap& quickSlotDatas);
    void UpdateData(const std::vector<Zelk::Network::Data::ZelkItemData>& datas);
    void UseItem();
    // Discards the whole amount without waiting (not wired by the popup itself).
    void RemoveItem();
    void AssignQuickSlot();
    // Opens the amount picker for the discard.
    void OpenDiscardPicker();
    // The picker's confirmation with `amount`: one discard request at a time, none for 0.
    void ConfirmDiscard(Zelk::ConfirmSource done, int amount);

    void OnMessageReceived(int code, std::shared_ptr<Rpg::Network::Data::ItemAmountData> answer) override;

    bool DiscardInFlight() const { return discardInFlight_; }
    // The awaited discard has settled (answered or timed out).
    void DiscardSettled() { discardInFlight_ = false; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void CloseSelf();

    bool discardInFlight_ = false;
};
