#pragma once
// One row of the item grid: six slots filled from the grid's cell records.

#include <vector>

#include "engine/Handle.hpp"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.hpp"
#include "engine/ui/Scroller.hpp"
#include "screens/items/InventoryItemCellData.hpp"
#include "screens/items/InventoryItemSlot.hpp"

class InventoryItemCell : public engine::CellView {
public:
    engine::Handle<engine::HorizontalLayoutGroup> layoutGroup;
    std::vector<engine::Handle<InventoryItemSlot>> rowCells;

    // Fills the slots from datas[startingIndex ...]; slots past the end are hidden.
    void SetData(const std::vector<InventoryItemCellData>& datas, int startingIndex);
};
