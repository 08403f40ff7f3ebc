#pragma once
// The item screens' templates built in code, and the row builders they share.

#include "engine/GameObject.hpp"
#include "screens/items/StatCell.hpp"

namespace Zelk::ItemTemplates {

inline constexpr float kStatRowHeight = 40;

// A stat row under `parent`, placed below the rows already there; `raise` adds the raise
// button ("+") at its right end.
StatCell& MakeStatRow(engine::GameObject& parent, float width, bool raise);

// Registers the item detail popup and the HUD's quick-slot row.
void RegisterItemInfoTemplates();
// Registers the equipment detail popup and the HUD's weapon-change widget.
void RegisterEquipmentTemplates();
// Registers the inventory window.
void RegisterInventoryTemplates();

}  // namespace Zelk::ItemTemplates
