/*
 * Declares a button whose extra events are reached through accessors, while the event objects stay
 * private. Pointer overrides and state transitions raise them, and OnActive and OnPassive let a
 * caller raise the last two by hand. The long-press mark links three handlers: pointer down clears
 * it, the timer sets it and the click consumes it.
 */
#pragma once
// A button with press, long press, release and enabled/disabled events. A press held for
// LONG_PRESS_TIME raises onLongPress once, and the click that ends that press is swallowed.

#include "engine/Subscription.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/UIEvent.hpp"

namespace Zelk {

enum class UIAnimationButton : int32_t { None = 0, UIAnim_CommonButton = 1 };

class ExtendedButton : public engine::Button {
public:
    // In seconds; the timer takes milliseconds, so 1.0 becomes 1000.
    static constexpr double LONG_PRESS_TIME = 1.0;

    UIAnimationButton uiAnimationType = UIAnimationButton::None;
    // When false, DoStateTransition returns at once, so neither the base transition nor onActive
    // and onPassive follow a state change.
    bool isTransitionAuto = true;

    engine::UIEvent<>& onPress() { return m_OnPress; }
    engine::UIEvent<>& onLongPress() { return m_OnLongPress; }
    engine::UIEvent<>& onDeselect() { return m_OnDeselect; }
    engine::UIEvent<>& onActive() { return m_OnActive; }
    engine::UIEvent<>& onPassive() { return m_OnPassive; }

    void OnPointerDown(engine::PointerEventData& e) override;
    void OnPointerUp(engine::PointerEventData& e) override;
    void OnPointerClick(engine::PointerEventData& e) override;
    void OnActive() { m_OnActive.Invoke(); }
    void OnPassive() { m_OnPassive.Invoke(); }

    bool IsLongPressMarked() const { return isLongPress; }

protected:
    engine::Task<void> Start() override;
    void OnDestroy() override;
    void DoStateTransition(SelectionState state, bool instant) override;

private:
    engine::UIEvent<> m_OnPress;
    engine::UIEvent<> m_OnLongPress;
    engine::UIEvent<> m_OnDeselect;
    engine::UIEvent<> m_OnActive;
    engine::UIEvent<> m_OnPassive;
    engine::Subscription timer;
    // True from the moment the timer fires until the next click or pointer down.
    bool isLongPress = false;
    bool isStartComplete = false;
};

}  // namespace Zelk
