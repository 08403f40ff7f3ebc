#pragma once
// A one-line text input field. A tap selects and focuses it; typed text goes in up to the
// character limit (in characters, 0 = none). Losing the selection ends the edit (end-of-edit,
// then deselect) before the touch that took it away is handled further; the return key ends
// the edit and submits. The keyboard status event stands in for the phone's keyboard.
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Selectable.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/UIEvent.hpp"

#include <string>

namespace engine {

class InputField : public Selectable, public IPointerClickHandler, public IKeyboardHandler {
public:
    enum class KeyboardStatus { Visible, Done, Canceled, LostFocus };

    Handle<Text> textComponent;
    Handle<Graphic> placeholder;
    // The caret's rectangle, made under the field (stretched over it) when the field wakes.
    Handle<RectTransform> caretRect;
    int characterLimit = 0;

    UIEvent<const std::string&> onValueChanged;
    UIEvent<const std::string&> onEndEdit;
    UIEvent<const std::string&> onSubmit;
    UIEvent<const std::string&> onSelect;
    UIEvent<const std::string&> onDeselect;
    UIEvent<KeyboardStatus> onKeyboardStatusChanged;

    const std::string& text() const { return text_; }
    void SetText(std::string value);
    void SetTextWithoutNotify(std::string value);
    bool isFocused() const { return focused_; }
    // Selects and focuses the field (as a tap does).
    void ActivateInputField();
    // Ends the edit without losing the selection.
    void DeactivateInputField();

    void OnPointerClick(PointerEventData& e) override;
    void OnSelect() override;
    void OnDeselect() override;
    void OnTextInput(const std::string& utf8) override;
    void OnKey(int keyCode) override;

    // How many characters (code points) of UTF-8 text.
    static size_t CharacterCount(const std::string& utf8);

protected:
    void Awake() override;
    void OnEnable() override;

private:
    void Set(std::string value, bool notify);
    void EndEdit(KeyboardStatus status);
    void UpdateLabel();

    std::string text_;
    bool focused_ = false;
};

}  // namespace engine
