/*
 * Layers press, long-press, release and state events over the engine button's own pointer
 * handling. Pointer down raises the press event and starts a one-shot timer, pointer up disposes
 * it, and a timer that gets to fire marks the press so that the following click is dropped.
 */
#include "ui/widgets/ExtendedButton.hpp"

#include "engine/GameObject.hpp"
#include "engine/Timer.hpp"

namespace Zelk {

engine::Task<void> ExtendedButton::Start() {
    isStartComplete = true;
    co_return;
}

void ExtendedButton::OnDestroy() { timer.Dispose(); }

void ExtendedButton::OnPointerDown(engine::PointerEventData& e) {
    Button::OnPointerDown(e);
    if (e.button == engine::PointerEventData::InputButton::Left && IsActive() && IsInteractable()) {
        m_OnPress.Invoke();
    }
    // A new press forgets a long-press mark left by a press that ended without a click.
    isLongPress = false;
    // Only one timer may run, so a second pointer down restarts the full 1000 ms wait.
    timer.Dispose();
    timer = engine::Timer::Once(LONG_PRESS_TIME * 1000.0, [this] {
        m_OnLongPress.Invoke();
        isLongPress = true;
    });
    timer.AddTo(gameObject());
}

void ExtendedButton::OnPointerUp(engine::PointerEventData& e) {
    Button::OnPointerUp(e);
    timer.Dispose();
    m_OnDeselect.Invoke();
}

void ExtendedButton::OnPointerClick(engine::PointerEventData& e) {
    if (isLongPress) {
        isLongPress = false;
        return;
    }
    Button::OnPointerClick(e);
}

void ExtendedButton::DoStateTransition(SelectionState state, bool instant) {
    // State changes that arrive before Start are dropped entirely, base visuals included, as they
    // are while isTransitionAuto is false.
    if (!isStartComplete || !isTransitionAuto) return;
    Button::DoStateTransition(state, instant);
    if (!gameObject().ActiveInHierarchy()) return;
    // Disabled counts as passive only when the button's own interactable flag is off as well.
    if (state == SelectionState::Disabled && !interactable()) {
        m_OnPassive.Invoke();
    } else if (state == SelectionState::Normal) {
        m_OnActive.Invoke();
    }
}

}  // namespace Zelk
