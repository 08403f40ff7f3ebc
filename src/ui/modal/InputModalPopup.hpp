#pragma once
// A dialog with a text field and an optional resend count-down. Confirm hands the text to the
// opener and does not close: the opener completes confirmTask with true to close it.

#include "engine/Subscription.hpp"
#include "engine/ui/InputField.hpp"
#include "engine/ui/Text.hpp"
#include "ui/modal/ModalPopup.hpp"

namespace Zelk {

class InputModalPopup : public ModalPopup {
public:
    // The resend label once a count-down has ended.
    static constexpr const char* kRetryCaption = "재전송";

    engine::Handle<engine::InputField> inputField;
    engine::Handle<engine::LocalizedText> inputDefaultFieldText;
    engine::Handle<ExtendedButton> retryBtn;
    engine::Handle<engine::Text> retryText;
    std::shared_ptr<InputModalUIData> data;
    engine::Subscription timer;

    engine::Task<void> Initialize(UIDataPtr uiData) override;

    // Whole seconds as "MM:SS" (65.9 gives "01:05").
    static std::string TransMinuateSecond(float second);
    // Starts (or restarts) the resend count-down.
    void StartRetryCountDown();

protected:
    std::shared_ptr<InputModalUIData> Data() const { return data; }
    engine::Task<void> Start() override;
    void OnDestroy() override;
    void ConfirmInput();
    void CancelAndClose();
};

}  // namespace Zelk
