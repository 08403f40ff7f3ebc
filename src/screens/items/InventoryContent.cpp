/*
 * Turns one category of the session's inventory into a flat list of cell records and serves it to
 * the scroller six to a row. Both SetData forms store the filter and call Reload, which rebuilds
 * the records and ends in Redraw; the scroller then asks back for the row count, height and views.
 * The equip-success message only redraws the records already held, so a changed inventory needs
 * another SetData.
 */
#include "screens/items/InventoryContent.hpp"

#include <spdlog/spdlog.h>

#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "foundation/DataNotificationManager.hpp"
#include "login/session/SessionManager.hpp"
#include "network/RPGResponseCode.hpp"

namespace Zelk::Scene::Play::UI {

using Quorlo::Common::DataNotificationManager;
using Rpg::Network::Data::ItemCategory;
using Int64List = std::vector<Quorlo::Network::Data::Int64ResponseData>;

namespace {

constexpr int kEquipSuccess = static_cast<int>(RPGResponseCode::RESPONSE_CODE_EQUIP_ITEM_SUCCESS);

// The RectTransform is added here for every child; BuildDefaultRow relies on it when it fetches
// the one of GradeBG.
engine::GameObject& Child(const char* name, engine::GameObject& parent, bool active = true) {
    auto& go = engine::GameObject::Create(name, &parent);
    go.AddComponent<engine::RectTransform>();
    go.SetActive(active);
    return go;
}

}  // namespace

void InventoryContent::Awake() {
    if (auto* hub = DataNotificationManager<Int64List>::GetInstance()) hub->AddObserver(kEquipSuccess, this);
    if (scrollList) scrollList->dataSource = this;
}

void InventoryContent::OnDestroy() {
    if (auto* hub = DataNotificationManager<Int64List>::GetInstance()) hub->RemoveObserver(kEquipSuccess, this);
    // Detaches only if this grid is still the source, so one set by another owner stays in place.
    if (scrollList && scrollList->dataSource == this) scrollList->dataSource = nullptr;
}

void InventoryContent::SetData(ItemCategory category, Zelk::ClickCallbck shortCallback, Zelk::ClickCallbck longCallback,
                               std::optional<InventoryFilterData> filterData, bool scroll) {
    filter = filterData;
    Reload(category, nullptr, shortCallback, longCallback, scroll);
}

void InventoryContent::SetData(const std::vector<Zelk::ItemDataPtr>& itemDatas, Zelk::ClickCallbck shortCallback,
                               Zelk::ClickCallbck longCallback, std::optional<InventoryFilterData> filterData, bool scroll) {
    filter = filterData;
    Reload(ItemCategory::EQUIPMENT, &itemDatas, shortCallback, longCallback, scroll);
}

// Walks slot indices, not items, so empty slots keep their place. A null `listed` accepts every
// item; otherwise items not listed become disabled records. Take 4 slots with items in 0 and 2,
// only the latter listed: without a filter, or with showAll, the records are disabled, empty,
// enabled, empty; with showAll false only slot 2 remains. A missing session or category still
// reaches Redraw, which clears the old rows.
void InventoryContent::Reload(ItemCategory category, const std::vector<Zelk::ItemDataPtr>* listed,
                              const Zelk::ClickCallbck& shortCallback, const Zelk::ClickCallbck& longCallback, bool scroll) {
    datas.clear();
    const auto& session = SessionManager::Instance()->Session();
    const auto* inventory = [&]() -> const Rpg::Network::Data::ItemCategoryInventoryData* {
        if (!session) return nullptr;
        auto found = session->inventory.find(static_cast<int32_t>(category));
        return found == session->inventory.end() ? nullptr : &found->second;
    }();
    if (inventory == nullptr) {
        spdlog::warn("item grid: the inventory has no category {}; the grid is empty", static_cast<int>(category));
    } else {
        // A negative count would turn into a huge size in the cast, hence the floor of 0.
        datas.reserve(static_cast<std::size_t>(std::max(0, inventory->maxSlotCount)));
        for (int32_t k = 0; k < inventory->maxSlotCount; ++k) {
            auto found = inventory->items.find(k);
            const Zelk::Network::Data::ZelkItemData* s = found == inventory->items.end() ? nullptr : &found->second;
            Zelk::ItemDataPtr m;
            if (s != nullptr) {
                if (listed == nullptr) {
                    m = std::make_shared<Zelk::Network::Data::ZelkItemData>(*s);
                } else {
                    for (const auto& candidate : *listed) {
                        if (candidate && candidate->itemId == s->itemId) {
                            m = candidate;
                            break;
                        }
                    }
                }
            }
            if (filter && !m && !filter->showAll) continue;
            InventoryItemCellData record;
            // A listed item shares the caller's object, while the others are copies detached from
            // the session.
            record.itemData = m ? m : (s ? std::make_shared<Zelk::Network::Data::ZelkItemData>(*s) : nullptr);
            record.shortCallback = shortCallback;
            record.longCallback = longCallback;
            record.cellSize = cellSize;
            record.spacing = cellSpacing;
            record.disable = !m && s != nullptr;
            datas.push_back(std::move(record));
        }
    }
    Redraw(scroll);
}

// Other records keep their mark, so moving a selection takes one call with false and one with
// true.
void InventoryContent::Select(int64_t itemId, bool value) {
    for (auto& record : datas) {
        if (record.itemData && record.itemData->itemId == itemId) {
            record.isSelected = value;
            Redraw(false);
            return;
        }
    }
}

void InventoryContent::Redraw(bool fromStart) {
    if (!scrollList) return;
    // Set again on each redraw, so a list assigned after Awake works too.
    scrollList->dataSource = this;
    float factor = 0;
    if (!fromStart) {
        const float size = scrollList->ScrollSize();
        // The position is kept as a share of the scroll size: 300 of 1200 gives 0.25. A size of 0
        // gives 0 instead of a division by zero.
        factor = size > 0 ? scrollList->ScrollPosition() / size : 0;
    }
    scrollList->ReloadData(factor);
}

int InventoryContent::GetNumberOfCells(engine::Scroller&) {
    const int n = static_cast<int>(datas.size());
    // Rounds up, so a partly filled row counts: 12 records make 2 rows, 13 make 3, none make 0.
    return (n + rowCellCount() - 1) / rowCellCount();
}

float InventoryContent::GetCellViewSize(engine::Scroller&, int) { return cellSize.y; }

engine::CellView& InventoryContent::GetCellView(engine::Scroller& scroller, int dataIndex, int) {
    auto& row = scroller.GetCellView<InventoryItemCell>(kRowIdentifier, [this](engine::GameObject& content) -> InventoryItemCell& {
        return rowTemplate ? rowTemplate(content) : BuildDefaultRow(content);
    });
    // The row gets all records plus the index of its first one. With 13 records, row 2 starts at
    // 12 and has just one left to show.
    row.SetData(datas, dataIndex * rowCellCount());
    return row;
}

void InventoryContent::OnMessageReceived(int code, std::shared_ptr<Int64List>) {
    // Redraws from the top, so the scroll position is not kept here.
    if (code == kEquipSuccess) Redraw(true);
}

InventoryItemCell& InventoryContent::BuildDefaultRow(engine::GameObject& content) {
    auto& go = Child("InventoryItemCell", content);
    auto& layout = go.AddComponent<engine::HorizontalLayoutGroup>();
    auto& cell = go.AddComponent<InventoryItemCell>();
    cell.layoutGroup = layout;
    // Must match rowCellCount(), as must the slots of a custom rowTemplate: rows advance by that
    // many records, so with fewer slots some would never be shown.
    for (int i = 0; i < 6; ++i) {
        auto& slotGo = Child("InventoryItemSlot", go);
        auto& slot = slotGo.AddComponent<InventoryItemSlot>();
        auto& icon = Child("ItemImage", slotGo);
        slot.itemImage = icon.AddComponent<engine::Image>();
        auto& amount = Child("Amount", slotGo);
        slot.itemAmountText = amount.AddComponent<engine::Text>();
        auto& level = Child("Level", slotGo);
        slot.equipmentLevelObject = level;
        slot.equipmentLevelText = Child("LevelText", level).AddComponent<engine::Text>();
        auto& grades = Child("GradeBG", slotGo);
        slot.gradeBGParent = grades.GetComponent<engine::RectTransform>();
        // Six grade backgrounds share one parent, told apart by child order; the first starts
        // active.
        for (int g = 0; g < 6; ++g) Child("Grade", grades, g == 0).AddComponent<engine::Image>();
        slot.equipIconObject = Child("Equipped", slotGo, false);
        slot.reforgeInfoObject = Child("Reforge", slotGo, false);
        slot.preserveObject = Child("Preserve", slotGo, false);
        slot.selectedObject = Child("Selected", slotGo, false);
        slot.newNoticeObject = Child("New", slotGo, false);
        slot.disableImage = Child("Disable", slotGo, false).AddComponent<engine::Image>();
        slot.extendedButton = slotGo.AddComponent<Zelk::ExtendedButton>();
        cell.rowCells.emplace_back(slot);
    }
    return cell;
}

}  // namespace Zelk::Scene::Play::UI
