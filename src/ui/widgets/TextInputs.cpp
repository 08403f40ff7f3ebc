/*
 * Adapts input fields and scroll views to touch use. The field inside a scroll view rests
 * disabled: a release without a drag enables and activates it, and losing focus disables it again,
 * while drag events are passed on to the scroll view.
 */
#include "ui/widgets/TextInputs.hpp"

#include "engine/GameObject.hpp"

void SubmitInputField::Awake() {
    InputField::Awake();
    Bind(onKeyboardStatusChanged.AddListener([this](KeyboardStatus status) {
        // Other keyboard statuses raise nothing.
        if (status == KeyboardStatus::Done) onSubmit.Invoke();
    }));
}

namespace Zelk {

void InputFieldWithScrollView::Awake() {
    scrollRect = gameObject().GetComponent<engine::ScrollRect>();
    inputField = gameObject().GetComponent<engine::InputField>();
    if (!inputField) return;
    Bind(inputField->onDeselect.AddListener([this](const std::string&) {
        if (inputField) inputField->SetEnabled(false);
    }));
    inputField->SetEnabled(false);
}

void InputFieldWithScrollView::OnBeginDrag(engine::PointerEventData& e) {
    if (scrollRect) scrollRect->OnBeginDrag(e);
}

void InputFieldWithScrollView::OnDrag(engine::PointerEventData& e) {
    if (scrollRect) scrollRect->OnDrag(e);
}

void InputFieldWithScrollView::OnEndDrag(engine::PointerEventData& e) {
    if (scrollRect) scrollRect->OnEndDrag(e);
}

void InputFieldWithScrollView::OnPointerUp(engine::PointerEventData& e) {
    // A release that ends a drag was a scroll, not a tap, so the field stays as it is.
    if (e.dragging || !inputField) return;
    // The field has been disabled since Awake or its last deselect, so it is enabled before it is
    // activated.
    inputField->SetEnabled(true);
    inputField->ActivateInputField();
}

}  // namespace Zelk

void AdditionalScrollRect::OnBeginDrag(engine::PointerEventData& e) {
    ScrollRect::OnBeginDrag(e);
    // Stays true until OnEndDrag, after the base class has handled each event.
    onDrag = true;
}

void AdditionalScrollRect::OnEndDrag(engine::PointerEventData& e) {
    ScrollRect::OnEndDrag(e);
    onDrag = false;
}

void AdditionalScrollRect::OnPointerDown(engine::PointerEventData&) {
    if (pointerDownCallBack) pointerDownCallBack();
}
