/*
 * Holds the text and focus state of an input field and reports changes through events. Setters,
 * typing and Backspace all go through Set, which applies the limit, stores the text, refreshes the
 * label and then notifies. Focus starts in ActivateInputField and ends in EndEdit, and keys and
 * text are ignored outside that span.
 */
#include "engine/ui/InputField.hpp"

#include "engine/GameObject.hpp"
#include "engine/ui/EventSystem.hpp"

namespace engine {
namespace {

// Keeps at most `limit` characters of `text` (whole UTF-8 sequences).
std::string Truncate(const std::string& text, size_t limit) {
    size_t count = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if ((static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) continue;
        // Cuts at the lead byte of the first character over the limit. With limit 2, "aéb" is cut
        // at byte 3, keeping "aé" whole.
        if (count++ == limit) return text.substr(0, i);
    }
    return text;
}

}  // namespace

size_t InputField::CharacterCount(const std::string& utf8) {
    size_t count = 0;
    for (unsigned char c : utf8)
        if ((c & 0xC0) != 0x80) ++count;
    return count;
}

void InputField::Awake() {
    Selectable::Awake();
    if (!caretRect) {
        auto& caret = GameObject::Create("Caret", &gameObject()).AddComponent<RectTransform>();
        caret.StretchToParent();
        caretRect = &caret;
    }
}

void InputField::OnEnable() {
    Selectable::OnEnable();
    UpdateLabel();
}

void InputField::SetText(std::string value) { Set(std::move(value), true); }
void InputField::SetTextWithoutNotify(std::string value) { Set(std::move(value), false); }

void InputField::Set(std::string value, bool notify) {
    if (characterLimit > 0) value = Truncate(value, static_cast<size_t>(characterLimit));
    // The same text still refreshes the label but sends no change event.
    if (value == text_) {
        UpdateLabel();
        return;
    }
    text_ = std::move(value);
    UpdateLabel();
    if (notify) onValueChanged.Invoke(text_);
}

void InputField::UpdateLabel() {
    if (auto* label = textComponent.Get()) label->SetText(text_);
    if (auto* ph = placeholder.Get()) ph->SetEnabled(text_.empty());
}

void InputField::ActivateInputField() {
    if (!IsActive() || !IsInteractable()) return;
    if (EventSystem::CurrentSelected() != &gameObject()) EventSystem::SetSelectedGameObject(&gameObject());
    // Tested after the selection call, so if selecting comes back here through OnSelect, Visible
    // is still sent once.
    if (!focused_) {
        focused_ = true;
        onKeyboardStatusChanged.Invoke(KeyboardStatus::Visible);
    }
}

void InputField::DeactivateInputField() {
    if (focused_) EndEdit(KeyboardStatus::LostFocus);
}

void InputField::EndEdit(KeyboardStatus status) {
    // Cleared before the events, so a listener that deactivates the field doesn't end the edit
    // twice.
    focused_ = false;
    onKeyboardStatusChanged.Invoke(status);
    onEndEdit.Invoke(text_);
}

void InputField::OnPointerClick(PointerEventData& e) {
    if (e.button != PointerEventData::InputButton::Left) return;
    ActivateInputField();
}

void InputField::OnSelect() {
    Selectable::OnSelect();
    onSelect.Invoke(text_);
    ActivateInputField();
}

void InputField::OnDeselect() {
    if (focused_) EndEdit(KeyboardStatus::LostFocus);
    Selectable::OnDeselect();
    onDeselect.Invoke(text_);
}

void InputField::OnTextInput(const std::string& utf8) {
    if (!focused_) return;
    std::string next = text_ + utf8;
    if (characterLimit > 0 && CharacterCount(next) > static_cast<size_t>(characterLimit)) next = Truncate(next, characterLimit);
    Set(std::move(next), true);
}

void InputField::OnKey(int keyCode) {
    if (!focused_) return;
    auto key = static_cast<KeyCode>(keyCode);
    if (key == KeyCode::Backspace && !text_.empty()) {
        // Steps back over continuation bytes to the lead byte, so a two-byte "é" goes in one
        // press.
        size_t end = text_.size() - 1;
        while (end > 0 && (static_cast<unsigned char>(text_[end]) & 0xC0) == 0x80) --end;
        Set(text_.substr(0, end), true);
    } else if (key == KeyCode::Return) {
        // Focus goes but the selection stays; a later OnDeselect then finds focused_ false and
        // sends no second end of edit.
        EndEdit(KeyboardStatus::Done);
        onSubmit.Invoke(text_);
    }
}

}  // namespace engine
