/*
 * Lays out the ammunition as a row of cells that share the available width, adding missing cells
 * and reusing those from earlier calls.
 */
#include "play/ui/UserStateHud.hpp"

#include <spdlog/spdlog.h>

#include "engine/Resources.hpp"

namespace Zelk::Scene::Play::UI {

float UserStateHud::CellWidth(float inner, float spacing, int count) {
    // Five cells in 100 with a spacing of 2 get (100 - 8) / 5 = 18.4 each; the early return keeps
    // a count of 0 from dividing by zero.
    if (count <= 0) return 0;
    return (inner - spacing * static_cast<float>(count - 1)) / static_cast<float>(count);
}

void UserStateHud::SetData(int mp, int maxMp) {
    engine::RectTransform* parent = cellContentParent.Get();
    if (parent == nullptr) return;
    auto* own = gameObject().GetComponent<engine::RectTransform>();
    const float width = own != nullptr ? own->Size().x : 0;
    // Holds for a content parent stretched across the widget: a width of 200 with offsets 10 and
    // -10 leaves 180.
    const float inner = width + parent->offsetMax().x - parent->offsetMin().x;
    auto* layout = parent->gameObject().GetComponent<engine::HorizontalOrVerticalLayoutGroup>();
    const float spacing = layout != nullptr ? layout->spacing : 0;

    engine::GameObject& cells = parent->gameObject();
    while (static_cast<int>(cells.ChildCount()) < maxMp) {
        if (engine::Resources::Instantiate(ammoCellPrefab, &cells) == nullptr) {
            spdlog::error("[UserStateHud] no ammunition cell template {}", ammoCellPrefab);
            return;
        }
    }
    const float cellWidth = CellWidth(inner, spacing, maxMp);
    for (int k = 0; k < static_cast<int>(cells.ChildCount()); ++k) {
        engine::GameObject& cell = *cells.Child(static_cast<std::size_t>(k));
        // Cells are never removed, so a smaller maxMp leaves extra ones to hide.
        if (k >= maxMp) {
            cell.SetActive(false);
            continue;
        }
        if (auto* rect = cell.GetComponent<engine::RectTransform>()) {
            rect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, cellWidth);
        }
        cell.SetActive(true);
        if (cell.ChildCount() >= 2) {
            // With mp 3 of 5, cells 0 to 2 show the filled look, and 3 and 4 the empty one.
            cell.Child(0)->SetActive(k >= mp);
            cell.Child(1)->SetActive(k < mp);
        }
    }
}

}  // namespace Zelk::Scene::Play::UI
