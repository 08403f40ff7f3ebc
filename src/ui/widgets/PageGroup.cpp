/*
 * Switches the selected look between page buttons by remembering the last index. Start binds each
 * button, clears every look and then selects page 0, so the scene's saved looks don't matter.
 */
#include "ui/widgets/PageGroup.hpp"

#include "engine/GameObject.hpp"

namespace Zelk {

engine::Task<void> PageGroup::Start() {
    for (size_t i = 0; i < pages.size(); ++i) {
        if (!pages[i]) continue;
        const int index = static_cast<int>(i);
        Bind(pages[i]->onClick.AddListener([this, index] { ChangePage(index); }));
    }
    PageDisable();
    ChangePage(0);
    co_return;
}

void PageGroup::ShowLook(int index, bool selected) {
    // Bad indexes and empty slots are ignored here, so ChangePage with an index out of range
    // deselects the old page and selects none.
    if (index < 0 || static_cast<size_t>(index) >= pages.size() || !pages[static_cast<size_t>(index)]) return;
    auto& page = pages[static_cast<size_t>(index)]->gameObject();
    if (auto* on = page.Child(0)) on->SetActive(selected);
    if (auto* off = page.Child(1)) off->SetActive(!selected);
}

void PageGroup::PageDisable() {
    for (size_t i = 0; i < pages.size(); ++i) ShowLook(static_cast<int>(i), false);
}

void PageGroup::ChangePage(int index) {
    ShowLook(prevIndex, false);
    prevIndex = index;
    ShowLook(index, true);
}

}  // namespace Zelk
