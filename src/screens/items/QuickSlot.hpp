#pragma once
// The consumable quick slots: one slot button (`QuickSlot`), the play HUD's row that uses an
// item with one tap (`QuickSlotUI`), and the assignment panel of the item detail popup
// (`QuickSlotAssignUI`). The user-data store's quick-slot map (slot number -> item id) is their
// only state; every view rebuilds from it and from inventory pushes.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Component.hpp"
#include "engine/GameObject.hpp"
#include "engine/Handle.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "foundation/userdata/DataManager.hpp"
#include "network/metadata/ItemType.hpp"
#include "network/records/zelk/ZelkItemData.hpp"

class QuickSlot : public engine::Component {
public:
    static constexpr const char* kThumbnailFolder = "Sprites/Icon_Item/";
    static constexpr const char* kMissingThumbnail = "Sprites/Icon_Item/Square";

    engine::Handle<engine::Button> useButton;
    engine::Handle<engine::Image> itemImage;
    engine::Handle<engine::Text> itemAmountText;
    std::shared_ptr<Zelk::Network::Data::ZelkItemData> itemData;
    std::shared_ptr<Zelk::Network::MetaData::ItemType> itemType;

    // Shows the item's icon and amount, or nothing for none.
    void Initialize(std::shared_ptr<Zelk::Network::Data::ZelkItemData> item);
    // The field-use request, for an item with some left whose cast kind is Immediate.
    void UseItem();

protected:
    engine::Task<void> Start() override;
};

using QuickSlotMap = Zelk::Common::Manager::DataManager::QuickSlotMap;

class QuickSlotUI : public engine::Component {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/Object/QuickSlotUI";

    std::vector<engine::Handle<QuickSlot>> quickSlots;

    void UpdateSlot(const QuickSlotMap& datas);
    void UpdateData(const std::vector<Zelk::Network::Data::ZelkItemData>& datas);

protected:
    void Awake() override;
};

class QuickSlotAssignUI : public engine::Component {
public:
    std::vector<engine::Handle<QuickSlot>> quickSlots;
    std::vector<engine::Handle<engine::GameObject>> selectedObjects;
    engine::Handle<engine::Button> cancelButton;
    std::shared_ptr<Zelk::Network::Data::ZelkItemData> itemData;

    void Initialize(std::shared_ptr<Zelk::Network::Data::ZelkItemData> item);
    void UpdateSlot(const QuickSlotMap& datas);
    // Empties `slot` when it already holds `itemId`, else puts the item there.
    void SetSlot(int slot, int64_t itemId);

protected:
    void Awake() override;
};
