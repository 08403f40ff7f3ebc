#pragma once
// The records of the item grid: one cell per shown slot, and the grid's filter.

#include "engine/Math.hpp"
#include "screens/items/ItemSlot.hpp"

// One shown slot of the grid. An empty itemData is an empty slot.
struct InventoryItemCellData {
    Zelk::ItemDataPtr itemData;
    Zelk::ClickCallbck shortCallback;
    Zelk::ClickCallbck longCallback;
    engine::Vector2 cellSize;
    float spacing = 0;
    bool isSelected = false;
    bool disable = false;
};

namespace Zelk::Scene::Play::UI {

struct InventoryFilterData {
    // Also show slots whose item is not in the list, and empty slots.
    bool showAll = true;
    // Carried for the caller; the grid does not read it.
    int targetTypeId = -1;
};

}  // namespace Zelk::Scene::Play::UI
