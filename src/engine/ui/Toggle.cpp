/*
 * Keeps the on state of a toggle in step with its group, graphic and listeners. A click goes
 * through SetIsOn to Set, which stores the state, has the group turn the others off, updates the
 * graphic and then notifies.
 */
#include "engine/ui/Toggle.hpp"

#include "engine/GameObject.hpp"

#include <algorithm>

namespace engine {

void Toggle::SetGroup(ToggleGroup* group) {
    // Leaving the old group first keeps the toggle from being listed in two groups.
    if (auto* old = group_.Get()) old->Unregister(*this);
    group_ = group;
    if (group) {
        group->Register(*this);
        if (isOn_) group->NotifyToggleOn(*this);
    }
}

void Toggle::OnDestroy() {
    if (auto* g = group_.Get()) g->Unregister(*this);
}

void Toggle::SetIsOn(bool on) { Set(on, true); }
void Toggle::SetIsOnWithoutNotify(bool on) { Set(on, false); }

void Toggle::Set(bool on, bool notify) {
    if (isOn_ == on) return;
    ToggleGroup* g = group_.Get();
    if (!on && g && !g->allowSwitchOff && notify && !g->AnyTogglesOn()) return;
    isOn_ = on;
    // The others are switched off through SetIsOn, so their listeners run before this toggle's,
    // even when this change is silent.
    if (on && g) g->NotifyToggleOn(*this);
    UpdateGraphic();
    if (notify) onValueChanged.Invoke(isOn_);
}

void Toggle::UpdateGraphic() {
    if (auto* g = graphic.Get()) g->SetEnabled(isOn_);
}

void Toggle::OnPointerClick(PointerEventData& e) {
    if (e.button != PointerEventData::InputButton::Left || !IsActive() || !IsInteractable()) return;
    ToggleGroup* g = group_.Get();
    if (isOn_ && g && !g->allowSwitchOff) return;
    SetIsOn(!isOn_);
}

}  // namespace engine
