/*
 * Shows the session's inventory and keeps the window in step with it. Initialize draws the money,
 * character, level and equipped slots and then picks the equipment tab, while Start connects the
 * events, the stat button and the tabs. SwitchCategory is the one place that changes
 * currentCategory, which the later refreshes read. New marks live in the session's own records, so
 * clearing them goes through CategoryOf, whereas slots are filled with copies. An equip answer
 * updates a single equipped slot, and a weapon-page change refills the weapon slots.
 */
#include "screens/items/InventoryUI.hpp"

#include <spdlog/spdlog.h>

#include "engine/Resources.hpp"
#include "foundation/DataNotificationManager.hpp"
#include "foundation/EquipmentData.hpp"
#include "foundation/IntegerExtension.hpp"
#include "login/session/SessionManager.hpp"
#include "network/RPGResponseCode.hpp"
#include "network/metadata/ZelkExtension.hpp"
#include "play/character/CharacterRenderTexture.hpp"
#include "screens/items/EquipmentInfoUI.hpp"
#include "screens/items/ItemInfoUI.hpp"
#include "ui/extension/UIExtension.hpp"

using Quorlo::Network::Data::Int64ResponseData;
using Rpg::Network::Data::ItemCategoryInventoryData;
using Zelk::Network::Data::ZelkItemData;
using Int64List = std::vector<Int64ResponseData>;

namespace {

constexpr int kEquipSuccess = static_cast<int>(RPGResponseCode::RESPONSE_CODE_EQUIP_ITEM_SUCCESS);
constexpr int kEquippedSlotCount = 7;

// Returns a pointer into the session's own map, not a copy, so writes through it change the
// session. It is null when there is no session or the session lacks the category, and callers must
// test for both at once that way.
ItemCategoryInventoryData* CategoryOf(Rpg::Network::Data::ItemCategory category) {
    const auto& session = SessionManager::Instance()->Session();
    if (!session) return nullptr;
    auto found = session->inventory.find(static_cast<int32_t>(category));
    return found == session->inventory.end() ? nullptr : &found->second;
}

}  // namespace

namespace Zelk {

void InventoryTab::SetActive(bool value) {
    SetActiveIfPresent(activeObject, value);
    SetActiveIfPresent(deactiveObject, !value);
}

void InventoryTab::SetNew(bool value) { SetActiveIfPresent(newIconObject, value); }

engine::Task<void> InventoryTab::Start() {
    // The listener reads onClick at the moment of the click, so InventoryTab::Initialize may set
    // or replace the callback before or after this runs.
    if (button) Bind(button->onClick.AddListener([this] {
        if (onClick) onClick();
    }));
    return {};
}

}  // namespace Zelk

// Slot indexes start at 0 and client equipment types at 1. Index 0 is client type 1, the weapon,
// which is then turned into the server's code.
int32_t InventoryUI::ServerSlotOf(int index) {
    return static_cast<int32_t>(Zelk::EquipmentData::ChangeServerEquipmentType(index + 1));
}

// The callback keeps a handle instead of a bare this and looks the window up on each click, so a
// slot that outlives the window calls nothing.
Zelk::ClickCallbck InventoryUI::Click() {
    engine::Handle<InventoryUI> self(this);
    return [self](Zelk::ItemSlot& slot) {
        if (auto* ui = self.Get()) ui->OnClick(slot);
    };
}

engine::Task<void> InventoryUI::Initialize(UIDataPtr uiData) {
    {
        auto base = PopupBase::Initialize(uiData);
        co_await base;
    }
    const auto& session = SessionManager::Instance()->Session();
    // Without a session the window keeps its template look, and currentCategory stays NONE, which
    // makes UpdateItems return early.
    if (!session) {
        spdlog::warn("inventory: there is no session to show");
        co_return;
    }
    if (moneyText) moneyText->SetText(IntegerExtension::ToMoneyString(session->money));
    // The render stage is a separate object made under this window. Its component is kept in a
    // handle so that OnDestroy can remove the stage.
    if (auto* stage = engine::Resources::Instantiate(kRenderTemplate, &gameObject())) {
        characterRenderTexture = stage->GetComponent<CharacterRenderTexture>();
        if (characterRenderTexture) {
            auto texture = characterRenderTexture->Render(session->id, session->itemEquipments, session->equipWeaponIndex);
            if (characterImage && texture) {
                // The image refers to the render by its key. If either the image or the texture is
                // absent, the placeholder portrait remains.
                characterImage->sprite = texture->Key();
                // Drawn in the render's own colours.
                characterImage->color = engine::Color(1, 1, 1, 1);
            }
        }
    }
    if (levelText) levelText->SetText(std::to_string(session->level));
    for (int i = 0; i < kEquippedSlotCount; ++i) FillEquippedSlot(i);
    SwitchCategory(ItemCategory::EQUIPMENT);
}

// Reads the slot's item from the session by server code. No session or no entry for the code
// leaves item null, which the overload below draws as an empty slot.
void InventoryUI::FillEquippedSlot(int index) {
    std::shared_ptr<ZelkItemData> item;
    const auto& session = SessionManager::Instance()->Session();
    if (session) {
        auto found = session->itemEquipments.find(ServerSlotOf(index));
        // A copy, so marks changed on the slot's item do not reach the session by themselves.
        if (found != session->itemEquipments.end()) item = std::make_shared<ZelkItemData>(found->second);
    }
    FillEquippedSlot(index, std::move(item));
}

void InventoryUI::FillEquippedSlot(int index, std::shared_ptr<ZelkItemData> item) {
    // Callers derive the index as a client type minus 1, so a type of 0 arrives here as -1 and is
    // dropped.
    if (index < 0 || static_cast<std::size_t>(index) >= equippedSlots.size()) return;
    auto* slot = equippedSlots[static_cast<std::size_t>(index)].Get();
    if (slot == nullptr) return;
    if (item) {
        slot->Initialize(std::move(item), Click(), nullptr);
        slot->EquipIconSetActive(false);
    } else {
        slot->Initialize(nullptr, Click(), nullptr);
    }
}

// Connects the window to its sources. The two session events and the stat button are tied to the
// component through Bind, but the observer is registered by hand and needs the matching
// RemoveObserver in OnDestroy.
engine::Task<void> InventoryUI::Start() {
    if (auto* hub = Quorlo::Common::DataNotificationManager<Int64List>::GetInstance()) hub->AddObserver(kEquipSuccess, this);
    auto* session = SessionManager::Instance();
    Bind(session->OnUpdateItems.SubscribeScoped([this](const std::vector<ZelkItemData>& datas) { UpdateItems(datas); }));
    Bind(session->OnUpdateWeaponIndex.SubscribeScoped([this](const int& index) { OnUpdateWeaponIndex(index); }));
    if (statDetailsBtn) {
        Bind(statDetailsBtn->onClick.AddListener([this] {
            auto* panel = statDetailsField.Get();
            // The session is fetched again on each press, so the panel shows the stats of that
            // moment. They are set before the panel is made visible.
            const auto& login = SessionManager::Instance()->Session();
            if (panel == nullptr || !login) return;
            panel->SetData(login->currentStatMap);
            panel->gameObject().SetActive(true);
        }));
    }
    for (std::size_t i = 0; i < tabObjects.size(); ++i) {
        auto* tab = tabObjects[i].Get();
        if (tab == nullptr) continue;
        // The position in tabObjects is the category number. The lambda copies category, so each
        // tab keeps its own value after the loop moves on.
        const auto category = static_cast<ItemCategory>(i);
        tab->Initialize([this, category] { SwitchCategory(category); });
        const auto* inventory = CategoryOf(category);
        tab->SetNew(inventory != nullptr && inventory->isNew);
    }
    return {};
}

void InventoryUI::OnDestroy() {
    if (auto* hub = Quorlo::Common::DataNotificationManager<Int64List>::GetInstance()) hub->RemoveObserver(kEquipSuccess, this);
    if (auto* stage = characterRenderTexture.Get()) engine::Destroy(stage->gameObject());
}

// Gives null for a number outside the tab list and for a category whose place holds an empty
// handle, so callers test the result.
Zelk::InventoryTab* InventoryUI::Tab(ItemCategory category) const {
    const int i = static_cast<int>(category);
    if (i < 0 || static_cast<std::size_t>(i) >= tabObjects.size()) return nullptr;
    return tabObjects[static_cast<std::size_t>(i)].Get();
}

// The early return skips the item loop when the category's flag is already off. Cells on screen
// hold copies and keep their marks until the grid is filled again.
void InventoryUI::ClearNew(ItemCategory category) {
    auto* inventory = CategoryOf(category);
    if (inventory == nullptr || !inventory->isNew) return;
    inventory->isNew = false;
    if (auto* tab = Tab(category)) tab->SetNew(false);
    for (auto& [slot, item] : inventory->items) item.isNew = false;
}

void InventoryUI::WriteAmount(ItemCategory category) {
    if (!amountText) return;
    const auto* inventory = CategoryOf(category);
    if (inventory == nullptr) {
        spdlog::warn("inventory: the session has no category {}; it shows empty", static_cast<int>(category));
        amountText->SetText("0/0");
        return;
    }
    // Used over total: 12 held items in a category of 40 slots read "12/40".
    amountText->SetText(std::to_string(inventory->items.size()) + "/" + std::to_string(inventory->maxSlotCount));
}

// The old tab is switched off before the new one is switched on, so choosing the tab already shown
// still leaves it active. New marks are cleared for the category being left, not the one being
// opened, so the player sees them while it is shown.
void InventoryUI::SwitchCategory(ItemCategory nextCategory) {
    if (currentCategory != ItemCategory::NONE) {
        if (auto* tab = Tab(currentCategory)) tab->SetActive(false);
        ClearNew(currentCategory);
    }
    if (auto* tab = Tab(nextCategory)) tab->SetActive(true);
    WriteAmount(nextCategory);
    if (inventoryContent) inventoryContent->SetData(nextCategory, Click(), nullptr, std::nullopt, false);
    currentCategory = nextCategory;
}

void InventoryUI::OnClick(Zelk::ItemSlot& itemSlot) {
    const auto clicked = itemSlot.ItemData();
    // An empty slot has a click callback too, but there is nothing to open for it.
    if (!clicked) return;
    // The grid and the slots hold copies: the session's own record is found by its id, in the
    // category of the item's own type (an equipped slot's item need not be of the tab shown).
    const auto type = Zelk::Common::Extension::ZelkExtension::ToItemType(*clicked);
    const auto category = type ? type->ItemCategory() : currentCategory;
    if (auto* inventory = CategoryOf(category)) {
        for (auto& [slot, held] : inventory->items) {
            if (held.itemId != clicked->itemId) continue;
            // The mark is cleared in three places: the session's record, the slot's copy and the
            // icon on screen. Missing the first would bring the mark back at the next refill.
            held.isNew = false;
            clicked->isNew = false;
            itemSlot.NewNoticeSetActive(false);
            // The category stays new while another item in it is new. With three new items, one
            // click leaves two and the badge stays; the click on the last one turns it off.
            bool anyNew = false;
            for (const auto& [other, item] : inventory->items) anyNew = anyNew || item.isNew;
            inventory->isNew = anyNew;
            if (auto* tab = Tab(category)) tab->SetNew(anyNew);
            break;
        }
    }
    std::shared_ptr<Zelk::Common::Data::UIData> record;
    if (clicked->IsEquipment()) {
        record = std::make_shared<EquipmentInfoUIData>(clicked);
    } else {
        record = std::make_shared<ItemInfoUIData>(clicked);
    }
    auto opening = Zelk::Common::Extension::UIExtension::Open(record);
    engine::FireAndForget(std::move(opening), "the item detail");
}

// The event's list is not read; the grid and the count are refreshed for the category shown.
// Before the first SwitchCategory there is none, so nothing is done.
void InventoryUI::UpdateItems(const std::vector<ZelkItemData>&) {
    if (currentCategory == ItemCategory::NONE) return;
    if (inventoryContent) inventoryContent->SetData(currentCategory, Click(), nullptr, std::nullopt, false);
    WriteAmount(currentCategory);
}

void InventoryUI::OnUpdateWeaponIndex(int) {
    // The page number is not needed, as the weapon slots are refilled from the session. Each code
    // is turned into a client type, and minus 1 gives the slot index.
    for (auto code : Zelk::EquipmentData::WeaponTypes) {
        FillEquippedSlot(static_cast<int>(Zelk::EquipmentData::ChangeClientEquipmentType(code)) - 1);
    }
}

void InventoryUI::OnMessageReceived(int code, std::shared_ptr<Int64List> data) {
    if (code != kEquipSuccess) return;
    // The answer is positional: value 0 is the item id and value 1 the server's slot code, so
    // fewer than two values cannot be used.
    if (!data || data->size() < 2) {
        spdlog::warn("inventory: an equip answer without an item id and a slot code is ignored");
        return;
    }
    const int64_t itemId = (*data)[0].value;
    const int64_t slotCode = (*data)[1].value;
    // The range is checked on the 64-bit value, before the cast to int below could cut a large one
    // down to a code that looks valid.
    if (slotCode < static_cast<int64_t>(Zelk::ServerEquipmentType::Weapon) ||
        slotCode > static_cast<int64_t>(Zelk::ServerEquipmentType::Addon)) {
        spdlog::warn("inventory: an equip answer for slot code {} is ignored", slotCode);
        return;
    }
    // Stays null when the id is not among the held equipment, and the slot is then drawn empty.
    std::shared_ptr<ZelkItemData> item;
    if (const auto* equipment = CategoryOf(ItemCategory::EQUIPMENT)) {
        for (const auto& [slot, held] : equipment->items) {
            if (held.itemId == itemId) {
                item = std::make_shared<ZelkItemData>(held);
                break;
            }
        }
    }
    FillEquippedSlot(static_cast<int>(Zelk::EquipmentData::ChangeClientEquipmentType(static_cast<int>(slotCode))) - 1, item);
}

engine::Task<void> InventoryUI::OnBeginClose() {
    // SwitchCategory clears marks only on leaving a category, so the one still shown at closing is
    // cleared here.
    ClearNew(currentCategory);
    auto base = PopupBase::OnBeginClose();
    co_await base;
}
