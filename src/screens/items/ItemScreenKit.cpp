/*
 * Assembles popup frames, captioned buttons and item grids from the template primitives and
 * connects the created parts to the components that use them. MakeGrid also stores a row builder
 * in the grid, which creates rows of six slots later.
 */
#include "screens/items/ItemScreenKit.hpp"

#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.hpp"
#include "engine/ui/Scroller.hpp"
#include "engine/ui/RectMask.hpp"
#include "screens/items/ItemSlotTemplates.hpp"
#include "ui/templates/TemplateKit.hpp"

namespace Zelk::ItemTemplates {

using namespace Zelk::Common::UI::Templates;

engine::GameObject& PopupFrame(engine::GameObject& root, Zelk::Common::UI::PopupBase& popup, const std::string& title,
                               float w, float h) {
    // Qualified because the function of the same name in this namespace hides the one that the
    // using-directive brings in.
    const auto parts = Zelk::Common::UI::Templates::PopupFrame(root, w, h, title);
    popup._bg = parts.bg;
    popup._closeBtn = parts.close;
    return *parts.window;
}

engine::Button& CaptionButton(engine::GameObject& parent, const std::string& name, const std::string& term, float x,
                              float y, float w, float h, engine::Color color) {
    auto& button = MakeButton(parent, name, x, y, w, h, color);
    TermLabel(button.gameObject(), "caption", term, 0, 0, w - 6, h - 6, 20, kTextLight);
    return button;
}

Zelk::Scene::Play::UI::InventoryContent& MakeGrid(engine::GameObject& parent, const std::string& name, float x, float y,
                                                  float w, float h, float slot) {
    auto& gridObject = Element(parent, name, x, y, w, h);
    auto& list = Element(gridObject, "scrollList", 0, 0, w, h);
    list.AddComponent<engine::RectMask>();
    auto& scroller = list.AddComponent<engine::Scroller>();
    auto& grid = gridObject.AddComponent<Zelk::Scene::Play::UI::InventoryContent>();
    grid.scrollList = &scroller;
    // Six slots have five gaps between them: with w = 640 and slot = 100 the gap is (640 - 600) /
    // 5 = 8. The same value separates the rows. A `w` below six slots makes it negative, and the
    // slots overlap.
    const float gap = (w - 6 * slot) / 5;
    scroller.spacing = gap;
    grid.cellSize = engine::ui::V2(slot, slot);
    grid.cellSpacing = gap;
    // The sizes are captured by value because the grid keeps this builder after MakeGrid has
    // returned.
    grid.rowTemplate = [w, slot, gap](engine::GameObject& content) -> InventoryItemCell& {
        auto& row = engine::GameObject::Create("InventoryItemCell", &content);
        row.AddComponent<engine::RectTransform>().sizeDelta = engine::ui::V2(w, slot);
        auto& layout = row.AddComponent<engine::HorizontalLayoutGroup>();
        layout.spacing = gap;
        auto& cell = row.AddComponent<InventoryItemCell>();
        cell.layoutGroup = &layout;
        // The count of 6 has to match the gap calculation above, or the row no longer fills `w`.
        for (int i = 0; i < 6; ++i) cell.rowCells.emplace_back(&MakeInventorySlot(row, "rowCells" + std::to_string(i), 0, 0, slot));
        return cell;
    };
    return grid;
}

}  // namespace Zelk::ItemTemplates
