/*
 * Turns pointer and selection events into one visual state for a control. The handlers set private
 * flags and then call EvaluateAndTransition, which derives the state from those flags and passes
 * it to the virtual DoStateTransition while the control is active. The derived state is not
 * stored, so a flag changed without that call leaves the old tint showing.
 */
#include "engine/ui/Selectable.hpp"

#include "engine/GameObject.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/RectTransform.hpp"

namespace engine {

void Selectable::Awake() {
    gameObject().GetOrAddComponent<RectTransform>();
    if (!targetGraphic) targetGraphic = gameObject().GetComponent<Graphic>();
}

void Selectable::OnEnable() { EvaluateAndTransition(true); }

// Calls DoStateTransition directly because EvaluateAndTransition does nothing on an inactive
// control. If the flags stayed set, a control disabled while held down would come back as Pressed
// in OnEnable.
void Selectable::OnDisable() {
    isPointerDown_ = isPointerInside_ = hasSelection_ = false;
    DoStateTransition(SelectionState::Normal, true);
}

void Selectable::SetInteractable(bool value) {
    if (interactable_ == value) return;
    interactable_ = value;
    // Selection is cleared only if this object holds it, so another control's selection survives.
    if (!value && EventSystem::CurrentSelected() == &gameObject()) EventSystem::SetSelectedGameObject(nullptr);
    EvaluateAndTransition();
}

bool Selectable::IsInteractable() const {
    return interactable_ && CanvasGroup::EffectAt(gameObject()).interactable;
}

// The order of the tests is the priority: a selected control that is held down shows Pressed, and
// after release shows Selected even with the pointer still over it. Unlike IsPressed, Pressed does
// not need the pointer inside.
Selectable::SelectionState Selectable::CurrentSelectionState() const {
    if (!IsInteractable()) return SelectionState::Disabled;
    if (isPointerDown_) return SelectionState::Pressed;
    if (hasSelection_) return SelectionState::Selected;
    if (isPointerInside_) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

void Selectable::Select() {
    if (IsInteractable()) EventSystem::SetSelectedGameObject(&gameObject());
}

void Selectable::EvaluateAndTransition(bool instant) {
    if (!IsActive()) return;
    DoStateTransition(CurrentSelectionState(), instant);
}

void Selectable::DoStateTransition(SelectionState state, bool /*instant*/) {
    if (transition != Transition::ColorTint) return;
    Graphic* graphic = targetGraphic.Get();
    if (!graphic) return;
    switch (state) {
        case SelectionState::Normal: graphic->tint = colors.normalColor; break;
        case SelectionState::Highlighted: graphic->tint = colors.highlightedColor; break;
        case SelectionState::Pressed: graphic->tint = colors.pressedColor; break;
        case SelectionState::Selected: graphic->tint = colors.selectedColor; break;
        case SelectionState::Disabled: graphic->tint = colors.disabledColor; break;
    }
}

void Selectable::OnPointerDown(PointerEventData& e) {
    if (e.button != PointerEventData::InputButton::Left) return;
    if (IsInteractable()) EventSystem::SetSelectedGameObject(&gameObject());
    // Set even when the control is not interactable; Disabled is tested first, so the press stays
    // hidden meanwhile.
    isPointerDown_ = true;
    EvaluateAndTransition();
}

void Selectable::OnPointerUp(PointerEventData& e) {
    if (e.button != PointerEventData::InputButton::Left) return;
    isPointerDown_ = false;
    EvaluateAndTransition();
}

void Selectable::OnPointerEnter(PointerEventData&) {
    isPointerInside_ = true;
    EvaluateAndTransition();
}

void Selectable::OnPointerExit(PointerEventData&) {
    isPointerInside_ = false;
    EvaluateAndTransition();
}

void Selectable::OnSelect() {
    hasSelection_ = true;
    EvaluateAndTransition();
}

void Selectable::OnDeselect() {
    hasSelection_ = false;
    EvaluateAndTransition();
}

}  // namespace engine
