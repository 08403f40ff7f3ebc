/*
 * Connects the menu button to the option popup. The UI controller is looked up at each press, and
 * without one the press does nothing.
 */
#include "screens/option/Menu_Option.hpp"

#include "ui/controller/UIController.hpp"

namespace Zelk {

engine::Task<void> Menu_Option::Start() {
    if (button) {
        Bind(button->onClick.AddListener([] {
            if (auto* ui = Zelk::Common::Controller::UIController::Instance()) {
                engine::FireAndForget(ui->OpenPopup(Zelk::Common::Data::UIType::OptionSettingPopup,
                                                    Zelk::Common::Data::UIEntity::Popup),
                                      "the option popup");
            }
        }));
    }
    return {};
}

}  // namespace Zelk
