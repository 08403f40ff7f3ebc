#pragma once
// Input fields and scroll views of the widget kit:
// - SubmitInputField raises onSubmit when the on-screen keyboard's done key is pressed;
// - InputFieldWithScrollView lets a tap edit its field and a drag scroll its view;
// - AdditionalScrollRect tells whether a drag is in progress and reports presses.

#include <functional>

#include "engine/Handle.hpp"
#include "engine/ui/InputField.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "engine/ui/UIEvent.hpp"

class SubmitInputField : public engine::InputField {
public:
    using KeyboardDoneEvent = engine::UIEvent<>;
    // Hides the field's own submit event: this one is raised by the keyboard's done key.
    KeyboardDoneEvent onSubmit;

    void Submit() { onSubmit.Invoke(); }

protected:
    void Awake() override;
};

namespace Zelk {

class InputFieldWithScrollView : public engine::Component,
                                 public engine::IBeginDragHandler,
                                 public engine::IDragHandler,
                                 public engine::IEndDragHandler,
                                 public engine::IPointerDownHandler,
                                 public engine::IPointerUpHandler {
public:
    engine::Handle<engine::ScrollRect> scrollRect;
    engine::Handle<engine::InputField> inputField;

    void OnBeginDrag(engine::PointerEventData& e) override;
    void OnDrag(engine::PointerEventData& e) override;
    void OnEndDrag(engine::PointerEventData& e) override;
    void OnPointerDown(engine::PointerEventData&) override {}
    void OnPointerUp(engine::PointerEventData& e) override;

protected:
    void Awake() override;
};

}  // namespace Zelk

class AdditionalScrollRect : public engine::ScrollRect, public engine::IPointerDownHandler {
public:
    bool onDrag = false;
    std::function<void()> pointerDownCallBack;

    void OnBeginDrag(engine::PointerEventData& e) override;
    void OnEndDrag(engine::PointerEventData& e) override;
    void OnPointerDown(engine::PointerEventData& e) override;
};
