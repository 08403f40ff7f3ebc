#pragma once
// The equipment detail popup: icon, grade, name, description, cast kind and equipped state,
// one row per property and one icon per item skill; discard after a confirmation, and equip or
// unequip (a weapon first picks one of the three weapon slots). The equip or discard answer
// closes it. Also the property row, the skill icon and the weapon-slot chooser.

#include <memory>
#include <vector>

#include "engine/Handle.hpp"
#include "engine/localization/LocalizedText.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "foundation/EquipmentType.hpp"
#include "foundation/IDataObserver.hpp"
#include "network/metadata/ItemType.hpp"
#include "network/metadata/SkillType.hpp"
#include "network/records/common/Int64ResponseData.hpp"
#include "network/records/rpg/ItemAmountData.hpp"
#include "screens/items/InventoryItemSlot.hpp"
#include "screens/items/ItemTier.hpp"
#include "ui/base/PopupBase.hpp"
#include "ui/data/UIData.hpp"

class EquipmentInfoUIData : public Zelk::Common::Data::PopupData {
public:
    EquipmentInfoUIData() : PopupData(Zelk::Common::Data::UIType::EquipmentInfoPopup) {}
    explicit EquipmentInfoUIData(std::shared_ptr<Zelk::Network::Data::ZelkItemData> item) : EquipmentInfoUIData() {
        itemData = std::move(item);
    }

    std::shared_ptr<Zelk::Network::Data::ZelkItemData> itemData;
};

class TextPair : public engine::Component {
public:
    engine::Handle<engine::Text> firstText;
    engine::Handle<engine::Text> secondText;

    void Initialize(const std::string& first, const std::string& second);
};

class ItemSkillSlot : public engine::Component {
public:
    static constexpr const char* kIconFolder = "Sprites/Icon_Skill/";

    engine::Handle<engine::Image> iconImage;
    engine::Handle<engine::Button> tooltipButton;
    engine::Handle<engine::RectTransform> rectTransform;
    std::shared_ptr<Zelk::Network::MetaData::SkillType> skillType;
    std::shared_ptr<Zelk::Network::Data::ZelkItemData> itemData;
    bool isEquipped = false;

    // False when the skill type is not in the meta-data (logged).
    bool Initialize(int skillTypeId, bool equipped, std::shared_ptr<Zelk::Network::Data::ZelkItemData> item);
    // Opens the skill tooltip at this slot.
    void OpenTooltip();

protected:
    engine::Task<void> Start() override;
};

namespace Zelk {

class WeaponQuickSlotAssignUI : public engine::Component {
public:
    std::vector<engine::Handle<ItemSlot>> quickSlots;
    engine::Handle<engine::Button> cancelButton;

    void Initialize(std::shared_ptr<Zelk::Network::Data::ZelkItemData> itemData);

protected:
    engine::Task<void> Start() override;
};

// The first attribute x of the type with 29999 < x <= 30007, or 0.
ServerEquipmentType PartsTypeOf(const Zelk::Network::MetaData::ItemType& itemType);
// "+{0}" above 0, else the number.
std::string PropertyValueText(int value);

}  // namespace Zelk

class EquipmentInfoUI : public Zelk::Common::UI::PopupBase,
                        public Quorlo::Common::IDataObserver<std::vector<Quorlo::Network::Data::Int64ResponseData>>,
                        public Quorlo::Common::IDataObserver<Rpg::Network::Data::ItemAmountData> {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/Popup/EquipmentInfoPopup";
    using RowTemplate = std::function<engine::GameObject&(engine::GameObject& parent)>;

    engine::Handle<InventoryItemSlot> itemSlot;
    engine::Handle<engine::Text> equipmentTypeText;
    engine::Handle<engine::LocalizedText> equipmentStateText;
    engine::Handle<engine::LocalizedText> equipmentNameText;
    engine::Handle<engine::LocalizedText> equipmentNameTextSub;
    engine::Handle<Zelk::ItemTier> itemTier;
    engine::Handle<engine::LocalizedText> equipmentDescriptionText;
    engine::Handle<engine::GameObject> statRoot;
    RowTemplate statTemplate;
    engine::Handle<engine::GameObject> skillRoot;
    RowTemplate skillTemplate;
    engine::Handle<engine::Button> removeButton;
    engine::Handle<engine::Button> equipButton;
    engine::Handle<engine::LocalizedText> equipButtonText;
    engine::Handle<Zelk::WeaponQuickSlotAssignUI> weaponQuickSlotAssignUI;
    std::shared_ptr<EquipmentInfoUIData> data;
    std::shared_ptr<Zelk::Network::MetaData::ItemType> itemType;
    Zelk::ServerEquipmentType partsType{};
    bool isEquipped = false;

    engine::Task<void> Initialize(UIDataPtr uiData) override;

    void OpenDiscardConfirmation();
    void RemoveItem();
    void EquipItem();

    void OnMessageReceived(int code, std::shared_ptr<std::vector<Quorlo::Network::Data::Int64ResponseData>> data) override;
    void OnMessageReceived(int code, std::shared_ptr<Rpg::Network::Data::ItemAmountData> data) override;

protected:
    engine::Task<void> Start() override;
    void OnDestroy() override;

private:
    void CloseSelf();
};
