/*
 * Runs the two steps of phone verification from one confirm button. Start binds the button to
 * sending the number; when the server answers that it awaits a code, the code field appears and
 * the button is bound to sending the code instead. Blank input, a missing socket or another answer
 * ends the step without changing the panel, so the player can press again.
 */
#include "login/popup/PhoneVerificationUI.hpp"

#include "engine/GameObject.hpp"
#include "network/SocketManager.hpp"
#include "network/records/common/ResponseData.hpp"
#include "ui/system/SystemUIController.hpp"

namespace {

// Empty text counts as blank too, because the search then finds nothing either.
bool Blank(const std::string& text) { return text.find_first_not_of(" \t\r\n") == std::string::npos; }

}  // namespace

engine::Task<void> PhoneVerificationUI::Start() {
    if (confirmButton) {
        confirmButton->onClick.AddListener([this] {
            // The click handler cannot wait, so the request runs as a task bound to this
            // component.
            engine::FireAndForget(engine::StartBound(*this, [this] { return InputPhoneNumber(); }), "InputPhoneNumber");
        });
    }
    co_return;
}

engine::Task<void> PhoneVerificationUI::InputPhoneNumber() {
    const std::string number = phoneNumberInput ? phoneNumberInput->text() : std::string();
    if (Blank(number)) co_return;
    auto* socket = SocketManager::Instance();
    if (socket == nullptr) co_return;
    std::vector<int32_t> accepted{kWaitNumber};
    auto answer = co_await socket->RequestWithDataAsync<ResponseData>(QuorloRequestCode::REQUEST_CODE_PHONE_VERIFICATION_CODE,
                                                                        number, std::move(accepted));
    if (!answer || answer->responseCode != kWaitNumber) co_return;
    if (verificationText) verificationText->gameObject().SetActive(true);
    if (verificationCodeInput) verificationCodeInput->gameObject().SetActive(true);
    if (confirmButton) {
        // The old listener must go first, or one click would send the number again along with the
        // code. This also drops listeners that other code has put on the button.
        confirmButton->onClick.RemoveAllListeners();
        confirmButton->onClick.AddListener([this] {
            engine::FireAndForget(engine::StartBound(*this, [this] { return InputVerificationCode(); }), "InputVerificationCode");
        });
    }
}

engine::Task<void> PhoneVerificationUI::InputVerificationCode() {
    const std::string code = verificationCodeInput ? verificationCodeInput->text() : std::string();
    if (Blank(code)) co_return;
    auto* socket = SocketManager::Instance();
    if (socket == nullptr) co_return;
    std::vector<int32_t> accepted{kCheckSuccess};
    // Carries the code alone; the number went out with the earlier request.
    auto answer = co_await socket->RequestWithDataAsync<ResponseData>(QuorloRequestCode::REQUEST_CODE_PHONE_VERIFICATION_TYPE2,
                                                                        code, std::move(accepted));
    if (!answer || answer->responseCode != kCheckSuccess) co_return;
    OnVerificationSuccess.Invoke();
    if (auto* system = Zelk::Common::Controller::SystemUIController::Instance()) system->ShowToast("폰 인증 성공!", {});
}
