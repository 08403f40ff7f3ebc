/*
 * Fills one recycled-looking row of slots from a run of grid records and hides the slots that have
 * no record.
 */
#include "screens/items/InventoryItemCell.hpp"

void InventoryItemCell::SetData(const std::vector<InventoryItemCellData>& datas, int startingIndex) {
    if (!datas.empty() && layoutGroup) layoutGroup->spacing = datas[0].spacing;
    for (std::size_t i = 0; i < rowCells.size(); ++i) {
        auto& slot = rowCells[i];
        if (!slot) continue;
        // With 8 records and startingIndex 6, slots 0 and 1 take records 6 and 7 and the rest are
        // hidden. A negative start wraps in this cast, so the sign is tested before index is used.
        const auto index = static_cast<std::size_t>(startingIndex) + i;
        if (startingIndex < 0 || index >= datas.size()) {
            slot->gameObject().SetActive(false);
            continue;
        }
        slot->gameObject().SetActive(true);
        const auto& record = datas[index];
        slot->Initialize(record.itemData, record.shortCallback, record.longCallback);
        slot->Select(record.isSelected);
        slot->SetDisable(record.disable);
        if (auto* rect = slot->gameObject().GetComponent<engine::RectTransform>()) rect->sizeDelta = record.cellSize;
    }
}
