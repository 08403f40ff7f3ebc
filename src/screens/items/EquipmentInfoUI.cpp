/*
 * Shows one item's details and lets the player equip, unequip or discard it. Initialize looks up
 * the item's type and part, fills the texts and adds a row per property and an icon per skill. The
 * buttons then send requests, either directly or through the weapon slot chooser or the discard
 * dialog. Nothing changes locally on a click: the popup closes when the server reports that an
 * equip or a removal succeeded.
 */
#include "screens/items/EquipmentInfoUI.hpp"

#include <algorithm>

#include <spdlog/spdlog.h>

#include "engine/Resources.hpp"
#include "engine/localization/Localization.hpp"
#include "foundation/DataNotificationManager.hpp"
#include "foundation/EquipmentData.hpp"
#include "login/session/SessionManager.hpp"
#include "network/RPGResponseCode.hpp"
#include "network/metadata/ZelkExtension.hpp"
#include "play/net/PlaySend.hpp"
#include "screens/items/ItemRequests.hpp"
#include "screens/items/SkillTooltipData.hpp"
#include "ui/extension/UIExtension.hpp"
#include "ui/modal/ModalUIData.hpp"

using Quorlo::Network::Data::Int64ResponseData;
using Rpg::Network::Data::ItemAmountData;
using Zelk::Network::RequestObject;
using Zelk::Network::Data::ZelkItemData;
using Int64List = std::vector<Int64ResponseData>;

namespace {

constexpr int kEquipSuccess = static_cast<int>(RPGResponseCode::RESPONSE_CODE_EQUIP_ITEM_SUCCESS);
constexpr int kRemoveSuccess = static_cast<int>(RPGResponseCode::RESPONSE_CODE_REMOVE_ITEM_SUCCESS);

// An item id of -1 empties the slot; any other id puts that item into it.
void SendEquip(int64_t itemId, int32_t slotCode) {
    Zelk::Scene::Play::PlaySend::SendObjects(RPGRequestCode::REQUEST_CODE_EQUIP_ITEM,
                                             {RequestObject(itemId), RequestObject(slotCode)});
}

std::string CastKindName(const Zelk::Network::MetaData::ItemType& type) {
    using Kind = ::Enums::CastType;
    // A type without a cast type is named like the base kind.
    switch (type.castType ? type.castType->Type() : Kind::Base) {
        case Kind::Base: return "Base";
        case Kind::Immediate: return "Immediate";
        case Kind::Object: return "Object";
        case Kind::Position: return "Position";
    }
    return "Base";
}

// Falls back to the term itself when it has no translation, so the row still has a label.
std::string TermOrText(const std::string& term) {
    auto found = engine::Localization::TryGetTranslation(term);
    return found ? *found : term;
}

// Copies the entries out and sorts them by key, so rows and icons keep the same order whatever
// order the map yields.
template <class Map>
std::vector<std::pair<int32_t, int32_t>> Ascending(const Map& map) {
    std::vector<std::pair<int32_t, int32_t>> entries(map.begin(), map.end());
    std::stable_sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    return entries;
}

}  // namespace

namespace Zelk {

// The part is stored among the item's attributes: the first value from Dog + 1 to Dog + 8 is
// taken. Dog itself does not count, and 0 is returned when no value fits.
ServerEquipmentType PartsTypeOf(const Zelk::Network::MetaData::ItemType& itemType) {
    for (int32_t x : itemType.itemAttributes) {
        if (x > static_cast<int32_t>(ServerEquipmentType::Dog) && x <= static_cast<int32_t>(ServerEquipmentType::Dog) + 8) {
            return static_cast<ServerEquipmentType>(x);
        }
    }
    return static_cast<ServerEquipmentType>(0);
}

// Zero gets no sign: 5 gives "+5", 0 gives "0" and -3 gives "-3".
std::string PropertyValueText(int value) { return value > 0 ? "+" + std::to_string(value) : std::to_string(value); }

// Shows what each weapon slot holds and makes a click on it assign the given item. The state is
// read once, so the chooser has to be initialized again each time it opens, as EquipItem does.
void WeaponQuickSlotAssignUI::Initialize(std::shared_ptr<ZelkItemData> itemData) {
    if (!itemData) return;
    const auto& session = SessionManager::Instance()->Session();
    for (std::size_t i = 0; i < quickSlots.size() && i < EquipmentData::WeaponTypes.size(); ++i) {
        auto* slot = quickSlots[i].Get();
        if (slot == nullptr) continue;
        const auto w = static_cast<int32_t>(EquipmentData::WeaponTypes[i]);
        // Stays null for an empty slot or without a session; the slot can still be clicked to
        // assign the item.
        std::shared_ptr<ZelkItemData> held;
        if (session) {
            auto found = session->itemEquipments.find(w);
            if (found != session->itemEquipments.end()) held = std::make_shared<ZelkItemData>(found->second);
        }
        // A click on the slot that holds this very weapon takes it off.
        const int64_t id = held && held->itemId == itemData->itemId ? -1 : itemData->itemId;
        // The id and slot code are captured by value, because the click comes long after this loop
        // has ended.
        slot->Initialize(held, [id, w](ItemSlot&) { SendEquip(id, w); }, nullptr);
    }
}

engine::Task<void> WeaponQuickSlotAssignUI::Start() {
    if (cancelButton) Bind(cancelButton->onClick.AddListener([this] { gameObject().SetActive(false); }));
    return {};
}

}  // namespace Zelk

void TextPair::Initialize(const std::string& first, const std::string& second) {
    if (firstText) firstText->SetText(first);
    if (secondText) secondText->SetText(second);
}

// Returns false for an unknown skill, with the old icon left in place. The item and the equipped
// state are kept for the tooltip.
bool ItemSkillSlot::Initialize(int skillTypeId, bool equipped, std::shared_ptr<ZelkItemData> item) {
    skillType = Zelk::Common::Extension::ZelkExtension::ToSkillType(skillTypeId);
    itemData = std::move(item);
    isEquipped = equipped;
    if (!skillType) {
        spdlog::warn("equipment detail: skill type {} is not in the meta-data", skillTypeId);
        return false;
    }
    if (iconImage) iconImage->sprite = kIconFolder + skillType->thumbnailResource;
    return true;
}

// Passes this slot's rect along as the tooltip's target, together with the skill, the item and its
// equipped state.
void ItemSkillSlot::OpenTooltip() {
    auto tooltip = std::make_shared<SkillTooltipData>(Zelk::Common::Data::UIType::SkillToolTipUI);
    tooltip->targetTransform = rectTransform;
    tooltip->skillType = skillType;
    tooltip->itemData = itemData;
    tooltip->isEquipped = isEquipped;
    auto opening = Zelk::Common::Extension::UIExtension::Open(tooltip);
    engine::FireAndForget(std::move(opening), "the skill tooltip");
}

engine::Task<void> ItemSkillSlot::Start() {
    // Fetched before the button is wired, so a click finds the rect already set.
    rectTransform = gameObject().GetComponent<engine::RectTransform>();
    if (tooltipButton) Bind(tooltipButton->onClick.AddListener([this] { OpenTooltip(); }));
    return {};
}

// Runs in order of dependence: the item gives its type, the type gives the part, and part and
// equipped state decide the button's text. With an unknown type the name, description and kind are
// left alone, while grade, properties and skills are still shown because they come from the item.
engine::Task<void> EquipmentInfoUI::Initialize(UIDataPtr uiData) {
    {
        // The base popup has to finish its own setup before the contents are filled in.
        auto base = PopupBase::Initialize(uiData);
        co_await base;
    }
    data = std::dynamic_pointer_cast<EquipmentInfoUIData>(uiData);
    if (!data || !data->itemData) {
        spdlog::warn("equipment detail: opened without an item");
        co_return;
    }
    const auto& item = data->itemData;
    itemType = Zelk::Common::Extension::ZelkExtension::ToItemType(*item);
    if (itemSlot) itemSlot->Initialize(item);
    partsType = itemType ? Zelk::PartsTypeOf(*itemType) : static_cast<Zelk::ServerEquipmentType>(0);
    const auto& session = SessionManager::Instance()->Session();
    // Read once. It need not be refreshed, because the popup closes after a successful equip or
    // unequip.
    isEquipped = session && session->IsEquipped(item->itemId);
    if (!itemType) spdlog::warn("equipment detail: item type {} is not in the meta-data", item->itemTypeId);
    if (equipmentTypeText && itemType) equipmentTypeText->SetText(CastKindName(*itemType));
    if (equipmentStateText) equipmentStateText->gameObject().SetActive(isEquipped);
    if (itemType) {
        if (equipmentNameText) equipmentNameText->SetTerm(itemType->nameTextId);
        if (equipmentNameTextSub) equipmentNameTextSub->SetTerm(itemType->nameTextId);
        if (equipmentDescriptionText) equipmentDescriptionText->SetTerm(itemType->descriptionTextId);
    }
    if (itemTier) itemTier->SetData(item->grade);
    if (equipButtonText) {
        const bool weapon = Zelk::EquipmentData::IsWeapon(partsType);
        // An unequipped weapon reads "quickslot" because its button opens the slot chooser instead
        // of equipping at once.
        equipButtonText->SetTerm(isEquipped ? "UI/common_unequip" : weapon ? "UI/quickslot" : "UI/common_equip");
    }
    if (statRoot && statTemplate) {
        for (const auto& [propertyId, value] : Ascending(item->properties)) {
            auto property = Zelk::Common::Extension::ZelkExtension::ToItemProperty(propertyId);
            if (!property) {
                spdlog::warn("equipment detail: property {} is not in the meta-data; its row is left out", propertyId);
                continue;
            }
            // The template function makes the row under the root and returns it; a row without a
            // TextPair stays unfilled.
            auto& row = statTemplate(*statRoot);
            if (auto* pair = row.GetComponent<TextPair>()) pair->Initialize(TermOrText(property->textId), Zelk::PropertyValueText(value));
        }
    }
    if (skillRoot && skillTemplate) {
        for (const auto& [key, skillTypeId] : Ascending(item->skills)) {
            // Checked before the icon is made, so an unknown skill leaves no blank icon behind.
            if (!Zelk::Common::Extension::ZelkExtension::ToSkillType(skillTypeId)) {
                spdlog::warn("equipment detail: skill type {} is not in the meta-data; its icon is left out", skillTypeId);
                continue;
            }
            auto& icon = skillTemplate(*skillRoot);
            if (auto* slot = icon.GetComponent<ItemSkillSlot>()) slot->Initialize(skillTypeId, isEquipped, item);
        }
    }
}

// The two results arrive as different record types, hence two hubs. OnDestroy must remove the same
// pairs.
engine::Task<void> EquipmentInfoUI::Start() {
    if (auto* hub = Quorlo::Common::DataNotificationManager<Int64List>::GetInstance()) hub->AddObserver(kEquipSuccess, this);
    if (auto* hub = Quorlo::Common::DataNotificationManager<ItemAmountData>::GetInstance()) hub->AddObserver(kRemoveSuccess, this);
    if (removeButton) Bind(removeButton->onClick.AddListener([this] { OpenDiscardConfirmation(); }));
    if (equipButton) Bind(equipButton->onClick.AddListener([this] { EquipItem(); }));
    return {};
}

void EquipmentInfoUI::OnDestroy() {
    if (auto* hub = Quorlo::Common::DataNotificationManager<Int64List>::GetInstance()) hub->RemoveObserver(kEquipSuccess, this);
    if (auto* hub = Quorlo::Common::DataNotificationManager<ItemAmountData>::GetInstance()) {
        hub->RemoveObserver(kRemoveSuccess, this);
    }
}

// Asks first; the removal is sent from the confirm callback. An unknown item type leaves the name
// in the message empty.
void EquipmentInfoUI::OpenDiscardConfirmation() {
    if (!data || !data->itemData) return;
    using Zelk::Common::Localization::LocalizationData;
    auto dialog = std::make_shared<Zelk::ModalUIData>();
    dialog->titleData = LocalizationData("Message/inventory_discard_title", {});
    const std::string name = itemType ? engine::Localization::GetTranslation(itemType->nameTextId) : std::string();
    dialog->contentsFieldData = LocalizationData("Message/inventory_discard_contents", {{"p1", name}});
    dialog->confirmData = LocalizationData("Message/discard", {});
    dialog->cancelData = LocalizationData("UI/common_cancel", {});
    // The dialog can outlast this popup, so the callback holds a handle and looks the popup up
    // when it runs.
    engine::Handle<EquipmentInfoUI> self(this);
    dialog->confirmCallback = [self](Zelk::ConfirmSource done) {
        if (auto* popup = self.Get()) popup->RemoveItem();
        // Set even if the popup is gone, so that whoever waits on the confirmation gets an answer.
        done.TrySetResult(true);
    };
    auto opening = Zelk::Common::Extension::UIExtension::Open(dialog);
    engine::FireAndForget(std::move(opening), "the discard confirmation");
}

// Discards the whole stack: the full amount on the record is sent.
void EquipmentInfoUI::RemoveItem() {
    if (!data || !data->itemData) return;
    Zelk::ItemRequests::SendRemoveItem(data->itemData->itemId, data->itemData->amount);
}

// Other parts have a single slot, named by the part code, so the request goes out at once. A
// weapon can go into several slots: equipping asks the player which one, and unequipping has to
// find the slot that holds it.
void EquipmentInfoUI::EquipItem() {
    if (!data || !data->itemData) return;
    const auto& item = *data->itemData;
    const auto code = static_cast<int32_t>(partsType);
    if (!Zelk::EquipmentData::IsWeapon(partsType)) {
        // Without a part, or with the part code past the equippable slots, there is no slot to ask for.
        if (code <= static_cast<int32_t>(Zelk::ServerEquipmentType::Dog) || code > static_cast<int32_t>(Zelk::ServerEquipmentType::Addon)) {
            spdlog::warn("equipment detail: item {} has no equippable part ({}); nothing is sent", item.itemId, code);
            return;
        }
        // The same button toggles: -1 takes the worn item off, the item's id puts it on.
        SendEquip(isEquipped ? -1 : item.itemId, code);
        return;
    }
    if (!isEquipped) {
        if (auto* chooser = weaponQuickSlotAssignUI.Get()) {
            // Activated first, then filled with the slots' present contents.
            chooser->gameObject().SetActive(true);
            chooser->Initialize(data->itemData);
        }
        return;
    }
    // Unequip from the weapon slot that holds this item.
    const auto& session = SessionManager::Instance()->Session();
    if (!session) return;
    // The part code says what kind of weapon this is, not where it sits, so the slot code is taken
    // from the session's equipment by item id.
    for (const auto& [slotCode, equipped] : session->itemEquipments) {
        if (equipped.itemId == item.itemId) {
            SendEquip(-1, slotCode);
            return;
        }
    }
    spdlog::warn("equipment detail: no weapon slot holds item {}; nothing is sent", item.itemId);
}

// The record is not read; the code alone closes the popup. Unequipping goes out as the same equip
// request with -1.
void EquipmentInfoUI::OnMessageReceived(int code, std::shared_ptr<Int64List>) {
    if (code == kEquipSuccess) CloseSelf();
}

void EquipmentInfoUI::OnMessageReceived(int code, std::shared_ptr<ItemAmountData>) {
    if (code == kRemoveSuccess) CloseSelf();
}

// Does nothing once destruction has begun. Otherwise the closing task is started without waiting,
// since the message handlers that call this cannot await it.
void EquipmentInfoUI::CloseSelf() {
    if (IsDestroying()) return;
    auto closing = Close();
    engine::FireAndForget(std::move(closing), "EquipmentInfoUI.Close");
}
