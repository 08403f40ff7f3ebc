/*
 * Tracks the toggles of a group and switches the others off when one turns on. Toggles register
 * themselves through SetGroup, and dead handles are swept out on each Register and Unregister.
 */
#include "engine/ui/ToggleGroup.hpp"

#include "engine/ui/Toggle.hpp"

#include <algorithm>

namespace engine {

void ToggleGroup::Register(Toggle& toggle) {
    std::erase_if(toggles_, [](const Handle<Toggle>& t) { return !t; });
    if (std::none_of(toggles_.begin(), toggles_.end(), [&](const Handle<Toggle>& t) { return t.Get() == &toggle; }))
        toggles_.emplace_back(toggle);
}

void ToggleGroup::Unregister(Toggle& toggle) {
    std::erase_if(toggles_, [&](const Handle<Toggle>& t) { return !t || t.Get() == &toggle; });
}

void ToggleGroup::NotifyToggleOn(Toggle& toggle) {
    // Iterates over a copy because SetIsOn runs listeners, which may register or unregister
    // toggles and so invalidate iterators into toggles_.
    auto toggles = toggles_;
    for (const auto& handle : toggles) {
        Toggle* t = handle.Get();
        if (t != nullptr && t != &toggle && t->isOn()) t->SetIsOn(false);
    }
}

bool ToggleGroup::AnyTogglesOn() const {
    return std::any_of(toggles_.begin(), toggles_.end(), [](const Handle<Toggle>& h) {
        Toggle* t = h.Get();
        return t != nullptr && t->isOn();
    });
}

}  // namespace engine
