/*
 * Draws the consumable quick slots and turns presses on them into item use or slot assignment. The
 * views never edit each other: an assignment is written to the store's map, whose change event
 * makes the views redraw from it. Inventory pushes take a second path, refreshing the amounts of
 * items already shown and clearing the map entry of one that ran out. Each redraw gives the slot
 * its own copy of the item record.
 */
#include "screens/items/QuickSlot.hpp"

#include <string>

#include "engine/Resources.hpp"
#include "login/session/SessionManager.hpp"
#include "network/metadata/ZelkExtension.hpp"
#include "screens/items/ItemRequests.hpp"

using Zelk::Common::Manager::DataManager;
using Zelk::Network::Data::ZelkItemData;

namespace {

// Gives null both for a slot number missing from the map and for an id with no matching
// consumable, so the caller draws either as empty. The copy keeps the slot from holding a pointer
// into the list that was searched.
std::shared_ptr<ZelkItemData> ConsumableCopy(const QuickSlotMap& datas, int slot) {
    auto found = datas.find(slot);
    if (found == datas.end()) return nullptr;
    const auto* item = Zelk::ItemRequests::FindConsumable(found->second);
    return item != nullptr ? std::make_shared<ZelkItemData>(*item) : nullptr;
}

}  // namespace

// Null is the way to empty a slot: it hides icon and amount and drops the old type, so no stale
// type stays beside a missing item.
void QuickSlot::Initialize(std::shared_ptr<ZelkItemData> item) {
    itemData = std::move(item);
    const bool shown = itemData != nullptr;
    if (itemImage) itemImage->gameObject().SetActive(shown);
    if (itemAmountText) itemAmountText->gameObject().SetActive(shown);
    if (!shown) {
        itemType = nullptr;
        return;
    }
    itemType = Zelk::Common::Extension::ZelkExtension::ToItemType(*itemData);
    if (itemImage) {
        // A type without a packaged thumbnail shows the plain square, as the item slots do.
        std::string sprite = kMissingThumbnail;
        if (itemType && !itemType->thumbnailResource.empty()) {
            const std::string wanted = std::string(kThumbnailFolder) + itemType->thumbnailResource;
            // The sprite is loaded here only to learn whether it exists; a placeholder result
            // keeps the square chosen above.
            if (!engine::Resources::LoadSprite(wanted).IsPlaceholder()) sprite = wanted;
        }
        itemImage->sprite = sprite;
    }
    if (itemAmountText) itemAmountText->SetText(std::to_string(itemData->amount));
}

void QuickSlot::UseItem() {
    // An empty slot can still be pressed, and a record may show zero left, so both end here
    // without a request.
    if (!itemData || itemData->amount <= 0) return;
    Zelk::ItemRequests::UseItemInField(*itemData, itemType.get());
}

engine::Task<void> QuickSlot::Start() {
    if (useButton) Bind(useButton->onClick.AddListener([this] { UseItem(); }));
    return {};
}

void QuickSlotUI::Awake() {
    Bind(SessionManager::Instance()->OnUpdateItems.SubscribeScoped(
        [this](const std::vector<ZelkItemData>& datas) { UpdateData(datas); }));
    if (auto* store = DataManager::Instance()) {
        Bind(store->OnUpdateQuickSlot.SubscribeScoped([this](const QuickSlotMap& datas) { UpdateSlot(datas); }));
        // The event reports only later changes, so the current map is drawn once by hand.
        UpdateSlot(store->QuickSlotDatas());
    }
}

void QuickSlotUI::UpdateSlot(const QuickSlotMap& datas) {
    for (std::size_t k = 0; k < quickSlots.size(); ++k) {
        if (auto* slot = quickSlots[k].Get()) slot->Initialize(ConsumableCopy(datas, static_cast<int>(k)));
    }
}

// A push may list just some items: a slot whose item is not in it stays as it is. For a slot
// showing item 7, a record of 7 with amount 2 redraws it with 2, while amount 0 empties it and
// writes -1 to the map.
void QuickSlotUI::UpdateData(const std::vector<ZelkItemData>& datas) {
    for (std::size_t k = 0; k < quickSlots.size(); ++k) {
        auto* slot = quickSlots[k].Get();
        if (slot == nullptr || !slot->itemData) continue;
        const int64_t shown = slot->itemData->itemId;
        for (const auto& pushed : datas) {
            if (pushed.itemId != shown) continue;
            if (pushed.amount <= 0) {
                slot->Initialize(nullptr);
                // Raises the map's change event, which redraws every slot from the map.
                if (auto* store = DataManager::Instance()) store->SetQuickSlotData(static_cast<int>(k), -1);
            } else {
                slot->Initialize(std::make_shared<ZelkItemData>(pushed));
            }
            break;
        }
    }
}

void QuickSlotAssignUI::Awake() {
    if (auto* store = DataManager::Instance()) {
        Bind(store->OnUpdateQuickSlot.SubscribeScoped([this](const QuickSlotMap& datas) { UpdateSlot(datas); }));
    }
    // Wired as the panel first shows (not a frame later), so a click in its first frame counts.
    for (std::size_t i = 0; i < quickSlots.size(); ++i) {
        auto* slot = quickSlots[i].Get();
        if (slot == nullptr) continue;
        if (auto* button = slot->gameObject().GetComponent<engine::Button>()) {
            // The index is captured by value, but itemData is read at the press, so the wiring
            // done once here serves whichever item the panel was last opened for.
            Bind(button->onClick.AddListener([this, i] {
                if (itemData) SetSlot(static_cast<int>(i), itemData->itemId);
            }));
        }
    }
    if (cancelButton) Bind(cancelButton->onClick.AddListener([this] { gameObject().SetActive(false); }));
}

void QuickSlotAssignUI::Initialize(std::shared_ptr<ZelkItemData> item) {
    // The item must be stored before the redraw, because UpdateSlot compares each slot with it to
    // set the selected marks.
    itemData = std::move(item);
    if (auto* store = DataManager::Instance()) UpdateSlot(store->QuickSlotDatas());
}

void QuickSlotAssignUI::UpdateSlot(const QuickSlotMap& datas) {
    for (std::size_t i = 0; i < quickSlots.size(); ++i) {
        auto shown = ConsumableCopy(datas, static_cast<int>(i));
        // Compared by item id, since the slot's record is a separate copy. If two slots hold the
        // item, both are marked.
        const bool selected = shown && itemData && shown->itemId == itemData->itemId;
        if (auto* slot = quickSlots[i].Get()) slot->Initialize(shown);
        // selectedObjects may be shorter than quickSlots; slots beyond its end just have no mark.
        if (i < selectedObjects.size() && selectedObjects[i]) selectedObjects[i]->SetActive(selected);
    }
}

// Works as a toggle: with item 42 in slot 1, choosing 42 again writes -1, while choosing 50
// replaces it. Nothing is redrawn here; that follows from the store's event.
void QuickSlotAssignUI::SetSlot(int slot, int64_t itemId) {
    auto* store = DataManager::Instance();
    if (store == nullptr) return;
    const auto& map = store->QuickSlotDatas();
    auto found = map.find(slot);
    if (found != map.end() && found->second == itemId) {
        store->SetQuickSlotData(slot, -1);
    } else {
        store->SetQuickSlotData(slot, itemId);
    }
}
