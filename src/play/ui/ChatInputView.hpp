#pragma once
// The chat input line: a submitted text that is not blank goes to the server as a chat
// request and the field is cleared; the line shows up when the server sends it back.

#include <string_view>

#include "engine/Component.hpp"
#include "engine/Handle.hpp"
#include "ui/widgets/TextInputs.hpp"

namespace Zelk::Scene::Play::UI {

class ChatInputView : public engine::Component {
public:
    engine::Handle<::SubmitInputField> inputField;

    // Empty, or nothing but Unicode white space (U+3000 and the other spaces too).
    static bool IsBlank(std::string_view utf8);
    void OnSubmit();

protected:
    engine::Task<void> Start() override;
};

}  // namespace Zelk::Scene::Play::UI
