// The stat rows built in code: name at the left, value at the right, a band behind every
// second row, and in raising rows a "+" button.

#include "screens/items/ItemScreenTemplates.hpp"
#include "ui/templates/TemplateKit.hpp"

namespace Zelk::ItemTemplates {

using namespace Zelk::Common::UI::Templates;

StatCell& MakeStatRow(engine::GameObject& parent, float width, bool raise) {
    // The child count must be read before Element adds the row. Measured down from the parent's
    // top edge, a row height of 40 would give centres at -20, -60 and -100 for the first three
    // children.
    const float y = -kStatRowHeight / 2 - kStatRowHeight * static_cast<float>(parent.ChildCount());
    auto& row = Element(parent, "statCell", 0, 0, width, kStatRowHeight);
    auto* rect = row.GetComponent<engine::RectTransform>();
    rect->anchorMin = rect->anchorMax = engine::Vector2(0.5f, 1);
    rect->anchoredPosition = engine::Vector2(0, y);
    auto& cell = row.AddComponent<StatCell>();
    auto& band = Panel(row, "bgObj", 0, 0, width, kStatRowHeight, {1, 1, 1, 0.07f});
    // The band is decoration only, so it is kept from catching pointer input.
    band.raycastTarget = false;
    cell.bgObj = &band.gameObject();
    // This is the value's right edge, moved inward to clear the button. At width 600 a raising row
    // gives 240, so the value spans 40 to 240 and the button 255 to 295; a plain row gives 290.
    const float valueRight = raise ? width / 2 - 60 : width / 2 - 10;
    cell.statName = &Label(row, "statName", -width / 4 + 5, 0, width / 2 - 10, kStatRowHeight, 20, kTextLight,
                           engine::TextAnchor::MiddleLeft);
    cell.statValue = &Label(row, "statValue", valueRight - width / 6, 0, width / 3, kStatRowHeight, 20, kTextLight,
                            engine::TextAnchor::MiddleRight);
    if (raise) {
        auto& button = MakeButton<ExtendedButton>(row, "extendedButton", width / 2 - 25, 0, 40, 34, kConfirm);
        Label(button.gameObject(), "caption", 0, 0, 40, 34, 24, kTextLight).SetText("+");
        // In a plain row this handle stays empty, and StatCell::Start then binds no press
        // listener.
        cell.extendedButton = &button;
    }
    return cell;
}

}  // namespace Zelk::ItemTemplates
