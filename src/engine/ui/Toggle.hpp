/*
 * Declares the toggle control, whose state changes through Set so that group, graphic and
 * listeners follow.
 */
#pragma once
// A toggle: a click flips isOn; its graphic shows while on.
#include "engine/ui/Selectable.hpp"
#include "engine/ui/ToggleGroup.hpp"
#include "engine/ui/UIEvent.hpp"

namespace engine {

class Toggle : public Selectable, public IPointerClickHandler {
public:
    Handle<Graphic> graphic;
    UIEvent<bool> onValueChanged;

    bool isOn() const { return isOn_; }
    void SetIsOn(bool on);
    // Silences this toggle's own listeners only; others in the group that are turned off still
    // notify theirs.
    void SetIsOnWithoutNotify(bool on);
    void SetGroup(ToggleGroup* group);
    ToggleGroup* group() const { return group_.Get(); }

    void OnPointerClick(PointerEventData& e) override;

protected:
    void OnDestroy() override;

private:
    void Set(bool on, bool notify);
    void UpdateGraphic();

    bool isOn_ = false;
    // A handle because the group may be destroyed first; Get then gives null and the toggle acts
    // as ungrouped.
    Handle<ToggleGroup> group_;
};

}  // namespace engine
