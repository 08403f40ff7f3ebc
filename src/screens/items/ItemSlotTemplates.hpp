#pragma once
// Visible item slots for the templates built in code: a grade-coloured background, the icon,
// the amount or level, and the marks, sized `size` x `size`. The slot object is named `name`
// and carries the slot's button, so scripts click it by that name.

#include <string>

#include "engine/GameObject.hpp"
#include "screens/items/InventoryItemSlot.hpp"
#include "screens/items/WeaponItemSlot.hpp"

namespace Zelk::ItemTemplates {

// The grade backgrounds' colours, grade 0 to 5.
inline constexpr int kGradeCount = 6;
engine::Color GradeColor(int grade);

InventoryItemSlot& MakeInventorySlot(engine::GameObject& parent, const std::string& name, float x, float y, float size);
Zelk::WeaponItemSlot& MakeWeaponSlot(engine::GameObject& parent, const std::string& name, float x, float y, float size,
                                     int slotNumber);
// A plain slot (no button).
Zelk::ItemSlot& MakePlainSlot(engine::GameObject& parent, const std::string& name, float x, float y, float size);

}  // namespace Zelk::ItemTemplates
