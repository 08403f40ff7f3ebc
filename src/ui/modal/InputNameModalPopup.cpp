/*
 * Sends a name through ConfirmInput and waits for the answer as an observer of the notification
 * hub. A confirm with non-blank text disables the button, and an observed answer enables it again.
 * Start replaces the base's version and so binds confirm and cancel itself.
 */
#include "ui/modal/InputNameModalPopup.hpp"

#include <algorithm>
#include <cctype>

namespace Zelk {

using Quorlo::Common::DataNotificationManager;
using Quorlo::Network::Data::EmptyResponseData;

namespace {
// Start and OnDestroy both loop over this list, so a code added here is registered and removed
// alike.
constexpr int kObservedCodes[] = {InputNameModalPopup::kRegistrationFail, InputNameModalPopup::kNicknameSpecial,
                                  InputNameModalPopup::kBlocked, InputNameModalPopup::kRegistrationSuccess};

bool IsBlank(const std::string& text) {
    // Empty text counts as blank, since all_of is true for an empty range. The unsigned char
    // matters because std::isspace is undefined for negative values, which bytes of non-ASCII
    // names can be.
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}
}  // namespace

engine::Task<void> InputNameModalPopup::Start() {
    if (errorText) errorText->gameObject().SetActive(false);
    if (confirmBtn) {
        Bind(confirmBtn->onClick.AddListener([this] {
            // Copied before ConfirmInput, because the opener's callback runs there and may change
            // the field.
            const std::string typed = inputField ? inputField->text() : "";
            ConfirmInput();
            if (!IsBlank(typed) && confirmBtn) confirmBtn->SetInteractable(false);
        }));
    }
    if (cancelBtn) Bind(cancelBtn->onClick.AddListener([this] { CancelAndClose(); }));
    if (inputField) {
        Bind(inputField->onValueChanged.AddListener([this](const std::string&) {
            if (errorText) errorText->gameObject().SetActive(false);
        }));
    }
    if (auto* hub = DataNotificationManager<EmptyResponseData>::GetInstance()) {
        for (int code : kObservedCodes) hub->AddObserver(code, this);
    }
    co_return;
}

void InputNameModalPopup::OnDestroy() {
    // The hub was given this pointer, so it must be taken out before the dialog is gone.
    if (auto* hub = DataNotificationManager<EmptyResponseData>::GetInstance()) {
        for (int code : kObservedCodes) hub->RemoveObserver(code, this);
    }
    InputModalPopup::OnDestroy();
}

void InputNameModalPopup::OnMessageReceived(int code, std::shared_ptr<EmptyResponseData>) {
    if (errorText) errorText->gameObject().SetActive(true);
    switch (code) {
        case kRegistrationFail:
            if (errorText) errorText->SetTerm("Message/registration_error_already");
            break;
        case kNicknameSpecial:
            if (errorText) errorText->SetTerm("Message/registration_error_inappropriate");
            break;
        case kBlocked:
        case kRegistrationSuccess:
            break;
        default:
            // An unlisted code leaves the confirm button as it is.
            return;
    }
    if (confirmBtn) confirmBtn->SetInteractable(true);
}

}  // namespace Zelk
