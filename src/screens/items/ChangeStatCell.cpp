/*
 * Writes a stat's name and its values before and after a change, skipping any text that is not
 * set.
 */
#include "screens/items/ChangeStatCell.hpp"

namespace Zelk {

void ChangeStatCell::Initialize(const std::string& statName, int beforeValue, int afterValue) {
    if (statNameText) statNameText->SetText(statName);
    if (beforeValueText) beforeValueText->SetText(std::to_string(beforeValue));
    if (afterValueText) afterValueText->SetText(std::to_string(afterValue));
}

}  // namespace Zelk
