#pragma once
// The phone verification panel of the login scene: the phone number is sent first (request
// 205); once the server waits for the code (10270) the code field shows and confirm sends the
// code (request 204); the server's acceptance (10253) raises OnVerificationSuccess.
#include "engine/Event.hpp"
#include "engine/Handle.hpp"
#include "engine/Task.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/InputField.hpp"
#include "engine/ui/Text.hpp"

class PhoneVerificationUI : public engine::Component {
public:
    static constexpr int kWaitNumber = 10270;
    static constexpr int kCheckSuccess = 10253;

    engine::Handle<engine::InputField> phoneNumberInput;
    engine::Handle<engine::Text> verificationText;
    engine::Handle<engine::InputField> verificationCodeInput;
    engine::Handle<engine::Button> confirmButton;
    engine::Event<> OnVerificationSuccess;

    engine::Task<void> InputPhoneNumber();
    engine::Task<void> InputVerificationCode();

protected:
    engine::Task<void> Start() override;
};
