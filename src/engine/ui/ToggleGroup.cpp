#include "engine/ui/ToggleGroup.hpp"

#include "engine/ui/Toggle.hpp"

#include <algorithm>

namespace engine {

void ToggleGroup::Register(Toggle& toggle) {
    if (std::find(toggles_.begin(), toggles_.end(), &toggle) == toggles_.end()) toggles_.push_back(&toggle);
}

void ToggleGroup::Unregister(Toggle& toggle) { toggles_.erase(std::remove(toggles_.begin(), toggles_.end(), &toggle), toggles_.end()); }

void ToggleGroup::NotifyToggleOn(Toggle& toggle) {
    auto toggles = toggles_;
    for (auto* t : toggles)
        if (t != &toggle && t->isOn()) t->SetIsOn(false);
}

bool ToggleGroup::AnyTogglesOn() const {
    return std::any_of(toggles_.begin(), toggles_.end(), [](Toggle* t) { return t->isOn(); });
}

}  // namespace engine
