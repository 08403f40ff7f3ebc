/*
 * Awake hooks the popup up to inventory pushes, quick-slot changes and the remove answer, and
 * Initialize fills the widgets from one item record. That record stays in `data`, which the button
 * handlers and push handlers read first and without which they do nothing. A discard runs from the
 * picker's callback through ConfirmDiscard into the AwaitDiscard coroutine, which clears the
 * in-flight flag and then confirms to the picker. Inventory pushes go back through Initialize, so
 * that method has to stay repeatable.
 */
#include "screens/items/ItemInfoUI.hpp"

#include <exception>

#include <spdlog/spdlog.h>

#include "engine/localization/Localization.hpp"
#include "foundation/DataNotificationManager.hpp"
#include "login/session/SessionManager.hpp"
#include "network/RPGResponseCode.hpp"
#include "network/metadata/EnumsExtension.hpp"
#include "network/metadata/ZelkExtension.hpp"
#include "screens/items/ItemRequests.hpp"
#include "ui/controller/UIController.hpp"
#include "ui/extension/UIExtension.hpp"

using Rpg::Network::Data::ItemAmountData;
using Zelk::Common::Manager::DataManager;
using Zelk::Network::Data::ZelkItemData;

namespace {

constexpr int kRemoveSuccess = static_cast<int>(RPGResponseCode::RESPONSE_CODE_REMOVE_ITEM_SUCCESS);

void ShowButton(const engine::Handle<engine::Button>& button, bool value) {
    if (button) button->gameObject().SetActive(value);
}

// Awaits the discard's answer; the popup may be gone by then, so it is reached through a
// handle only.
engine::Task<void> AwaitDiscard(engine::Handle<ItemInfoUI> popup, Zelk::ConfirmSource done, int64_t itemId, int amount) {
    // Stays false both when the request throws and when it yields a null answer, so either case
    // counts as not accepted.
    bool accepted = false;
    try {
        auto request = Zelk::ItemRequests::RemoveItem()(itemId, amount);
        auto answer = co_await request;
        accepted = answer != nullptr;
    } catch (const std::exception& e) {
        spdlog::warn("item detail: the discard of item {} got no answer: {}", itemId, e.what());
    }
    // Reached after an answer and after a caught failure alike, so a failed request does not block
    // the next discard. The flag is cleared before `done` is set, so whoever resumes on `done`
    // already finds the popup ready for another request.
    if (auto* ui = popup.Get()) ui->DiscardSettled();
    if (accepted) done.TrySetResult(true);
}

}  // namespace

void ItemInfoUI::Awake() {
    PopupBase::Awake();
    if (useButton) Bind(useButton->onClick.AddListener([this] { UseItem(); }));
    if (removeButton) Bind(removeButton->onClick.AddListener([this] { OpenDiscardPicker(); }));
    if (quickSlotAssignButton) Bind(quickSlotAssignButton->onClick.AddListener([this] { AssignQuickSlot(); }));
    Bind(SessionManager::Instance()->OnUpdateItems.SubscribeScoped(
        [this](const std::vector<ZelkItemData>& datas) { UpdateData(datas); }));
    if (auto* store = DataManager::Instance()) {
        Bind(store->OnUpdateQuickSlot.SubscribeScoped([this](const QuickSlotMap& map) { UpdateQuickSlotState(map); }));
    }
    // Unlike the subscriptions above, this registration is not passed to Bind, so OnDestroy has to
    // undo it.
    if (auto* hub = Quorlo::Common::DataNotificationManager<ItemAmountData>::GetInstance()) hub->AddObserver(kRemoveSuccess, this);
}

void ItemInfoUI::OnDestroy() {
    if (auto* hub = Quorlo::Common::DataNotificationManager<ItemAmountData>::GetInstance()) {
        // Needs the same code and pointer as the AddObserver call in Awake. The hub was given a
        // raw `this`, which dangles once the popup is destroyed.
        hub->RemoveObserver(kRemoveSuccess, this);
    }
}

engine::Task<void> ItemInfoUI::Initialize(UIDataPtr uiData) {
    {
        auto base = PopupBase::Initialize(uiData);
        co_await base;
    }
    // The cast gives null for a null or differently typed argument. `data` is then empty and the
    // handlers below return early.
    data = std::dynamic_pointer_cast<ItemInfoUIData>(uiData);
    if (!data || !data->itemData) {
        spdlog::warn("item detail: opened without an item");
        co_return;
    }
    const auto& item = data->itemData;
    itemType = Zelk::Common::Extension::ZelkExtension::ToItemType(*item);
    if (itemSlot) itemSlot->Initialize(item);
    if (itemTier) itemTier->SetData(item->grade);
    // With an unknown type the icon and grade are still set, but the texts keep what they held,
    // and `consumable` below becomes false, which hides both consumable buttons.
    if (!itemType) {
        spdlog::warn("item detail: item type {} is not in the meta-data", item->itemTypeId);
    } else {
        if (itemTypeText) itemTypeText->SetText(Zelk::Common::Extension::EnumsExtension::ToText(itemType->ItemCategory()));
        if (itemNameText) itemNameText->SetTerm(itemType->nameTextId);
        if (itemNameTextSub) itemNameTextSub->SetTerm(itemType->nameTextId);
        if (itemDescriptionText) itemDescriptionText->SetTerm(itemType->descriptionTextId);
    }
    const bool consumable = itemType && itemType->consumable;
    ShowButton(useButton, consumable);
    ShowButton(quickSlotAssignButton, consumable);
    if (auto* store = DataManager::Instance()) UpdateQuickSlotState(store->QuickSlotDatas());
}

void ItemInfoUI::UpdateQuickSlotState(const QuickSlotMap& quickSlotDatas) {
    bool assigned = false;
    if (data && data->itemData) {
        // The map goes from slot to item id, so the values are searched: with {0: 501, 1: 777} and
        // item 777 shown, `assigned` turns true at the second entry.
        for (const auto& [slot, itemId] : quickSlotDatas) assigned = assigned || itemId == data->itemData->itemId;
    }
    if (tagSlashObject) tagSlashObject->SetActive(assigned);
    if (quickSlotStateText) quickSlotStateText->SetActive(assigned);
}

void ItemInfoUI::UpdateData(const std::vector<ZelkItemData>& datas) {
    if (!data || !data->itemData) return;
    // Copied out because Initialize, called inside the loop, replaces `data`.
    const int64_t shown = data->itemData->itemId;
    for (const auto& pushed : datas) {
        if (pushed.itemId != shown) continue;
        // An amount of 0 means the item is used up, so the popup closes and skips the rest of the
        // push. An item that the push does not mention leaves the popup as it is.
        if (pushed.amount == 0) {
            CloseSelf();
            return;
        }
        // The record is copied into its own shared object because `pushed` belongs to the caller's
        // vector, while Initialize is not awaited and keeps the data afterwards.
        auto again = Initialize(std::make_shared<ItemInfoUIData>(std::make_shared<ZelkItemData>(pushed)));
        engine::FireAndForget(std::move(again), "ItemInfoUI.Initialize");
    }
}

void ItemInfoUI::UseItem() {
    if (!data || !data->itemData) return;
    // The type may be null here; UseItemInField tests it. The button shows for each consumable,
    // but a request goes out only for an Immediate cast, and the returned bool is not used.
    Zelk::ItemRequests::UseItemInField(*data->itemData, itemType.get());
}

void ItemInfoUI::RemoveItem() {
    if (!data || !data->itemData) return;
    Zelk::ItemRequests::SendRemoveItem(data->itemData->itemId, data->itemData->amount);
}

void ItemInfoUI::AssignQuickSlot() {
    auto* panel = quickSlotAssignUI.Get();
    if (panel == nullptr || !data) return;
    panel->gameObject().SetActive(true);
    panel->Initialize(data->itemData);
}

void ItemInfoUI::OpenDiscardPicker() {
    if (!data || !data->itemData) return;
    using Zelk::Common::Localization::LocalizationData;
    auto picker = std::make_shared<Zelk::AmountModalUIData>();
    picker->titleData = LocalizationData("Message/inventory_discard_title", {});
    const std::string name = itemType ? engine::Localization::GetTranslation(itemType->nameTextId) : std::string();
    picker->contentsFieldData = LocalizationData("Message/inventory_discard_contents", {{"p1", name}});
    picker->confirmData = LocalizationData("Message/discard", {});
    picker->cancelData = LocalizationData("UI/common_cancel", {});
    picker->itemData = data->itemData;
    // The picker can outlive this popup, so its callback holds a handle and looks the popup up at
    // confirmation instead of capturing `this`.
    engine::Handle<ItemInfoUI> self(this);
    picker->confirmCallback = [self](Zelk::ConfirmSource done, int amount) {
        if (auto* ui = self.Get()) ui->ConfirmDiscard(std::move(done), amount);
    };
    auto opening = Zelk::Common::Extension::UIExtension::Open(picker);
    engine::FireAndForget(std::move(opening), "the discard picker");
}

void ItemInfoUI::ConfirmDiscard(Zelk::ConfirmSource done, int amount) {
    if (!data || !data->itemData || discardInFlight_) return;
    if (amount <= 0) return;
    // Set before the coroutine is started: a request that fails at once could otherwise clear the
    // flag first, and setting it afterwards would block later discards.
    discardInFlight_ = true;
    engine::FireAndForget(AwaitDiscard(engine::Handle<ItemInfoUI>(this), std::move(done), data->itemData->itemId, amount),
                          "the discard request");
}

void ItemInfoUI::OnMessageReceived(int code, std::shared_ptr<ItemAmountData> answer) {
    if (code != kRemoveSuccess || !answer || !data || !data->itemData) return;
    // The amount tested is the one in the popup's own record, not the one in the answer. With 3
    // held, an answer for this item leaves the popup open, and UpdateData handles the change.
    if (answer->itemId == data->itemData->itemId && data->itemData->amount == 0) CloseSelf();
}

void ItemInfoUI::CloseSelf() {
    // One discard can ask for the close twice, through the inventory push and through the remove
    // answer, so a call during destruction is ignored.
    if (IsDestroying()) return;
    auto closing = Close();
    engine::FireAndForget(std::move(closing), "ItemInfoUI.Close");
}
