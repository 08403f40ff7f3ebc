/*
 * Hands the typed text to the opener and runs the resend count-down. Start replaces the base's
 * click handlers, so confirm leaves the dialog open, while cancel tells the opener and then
 * closes. A click on the resend button starts the count-down, and retryCallback runs when that
 * ends.
 */
#include "ui/modal/InputModalPopup.hpp"

#include <fmt/format.h>

#include <cmath>

#include "engine/Timer.hpp"
#include "foundation/localization/LocalizationExtension.hpp"
#include "ui/controller/UIController.hpp"

namespace Zelk {

engine::Task<void> InputModalPopup::Initialize(UIDataPtr uiData) {
    {
        auto pending = ModalPopup::Initialize(uiData);
        co_await pending;
    }
    data = std::dynamic_pointer_cast<InputModalUIData>(UIData);
    if (!data) throw std::invalid_argument("an input dialog needs an InputModalUIData record");
    if (inputDefaultFieldText && data->inputDefaultFieldData) {
        Zelk::Common::Localization::LocalizationExtension::SetTerm(*inputDefaultFieldText, &*data->inputDefaultFieldData);
    }
    if (retryBtn) {
        // A timeOut of 0 hides the button and leaves it without a listener.
        retryBtn->gameObject().SetActive(data->timeOut != 0);
        if (data->timeOut != 0) Bind(retryBtn->onClick.AddListener([this] { StartRetryCountDown(); }));
    }
}

engine::Task<void> InputModalPopup::Start() {
    if (confirmBtn) Bind(confirmBtn->onClick.AddListener([this] { ConfirmInput(); }));
    if (cancelBtn) Bind(cancelBtn->onClick.AddListener([this] { CancelAndClose(); }));
    co_return;
}

void InputModalPopup::ConfirmInput() {
    if (data && data->confirmCallback) data->confirmCallback(data->confirmTask, inputField ? inputField->text() : "");
}

void InputModalPopup::CancelAndClose() {
    if (data && data->cancelCallback) data->cancelCallback();
    CloseSelf();
}

std::string InputModalPopup::TransMinuateSecond(float second) {
    const int s = static_cast<int>(second);
    // The two digits are a minimum width: 6000 seconds give "100:00".
    return fmt::format("{:02}:{:02}", s / 60, s % 60);
}

void InputModalPopup::StartRetryCountDown() {
    // A restart drops the running count-down, so two never write to the label in turn.
    timer.Dispose();
    if (!data) return;
    const float timeOut = data->timeOut;
    timer = engine::Timer::Every(
        1000,
        [this, timeOut](std::int64_t n) {
            // For a timeOut of 65.9, n = 5 gives 60 and shows "01:00"; n = 65 leaves 0.9, which
            // floors to 0 and ends the count-down.
            const int v = static_cast<int>(std::floor(timeOut - static_cast<float>(n)));
            if (v > 0) {
                if (retryText) retryText->SetText(TransMinuateSecond(static_cast<float>(v)));
                if (retryBtn) retryBtn->SetInteractable(false);
                return;
            }
            timer.Dispose();
            if (retryText) retryText->SetText(kRetryCaption);
            if (retryBtn) retryBtn->SetInteractable(true);
            if (data && data->retryCallback) data->retryCallback();
        },
        0);
    timer.AddTo(gameObject());
}

void InputModalPopup::OnDestroy() {
    // The timer's callback uses a plain this pointer, so it must stop before the dialog goes.
    timer.Dispose();
    ModalPopup::OnDestroy();
}

}  // namespace Zelk
