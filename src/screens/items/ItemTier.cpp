/*
 * Swaps the visible object of one grade for another's, keeping the last grade so the next call
 * knows what to hide.
 */
#include "screens/items/ItemTier.hpp"

#include "screens/items/ItemSlot.hpp"

namespace Zelk {

void ItemTier::SetData(int newGrade) {
    auto at = [this](int g) -> engine::Handle<engine::GameObject> {
        if (g < 0 || static_cast<std::size_t>(g) >= objects.size()) return {};
        return objects[static_cast<std::size_t>(g)];
    };
    // Hiding comes first, so setting the same grade again leaves its object visible.
    SetActiveIfPresent(at(grade), false);
    SetActiveIfPresent(at(newGrade), true);
    grade = newGrade;
}

}  // namespace Zelk
