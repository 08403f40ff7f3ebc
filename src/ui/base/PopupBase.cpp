/*
 * Sends two buttons to one close request and keeps a typed view of the popup's record.
 */
#include "ui/base/PopupBase.hpp"

#include "ui/controller/UIController.hpp"

namespace Zelk::Common::UI {

void PopupBase::Awake() {
    // Either button may be absent from a template; it is then skipped.
    if (_bg) Bind(_bg->onClick.AddListener([this] { OnClickBg(); }));
    if (_closeBtn) Bind(_closeBtn->onClick.AddListener([this] { OnClickBg(); }));
}

engine::Task<void> PopupBase::Initialize(UIDataPtr uiData) {
    {
        auto pending = UIBase::Initialize(uiData);
        co_await pending;
    }
    // Needs the base call first, which sets UIData; null when the record is not a PopupData.
    _data = std::dynamic_pointer_cast<Zelk::Common::Data::PopupData>(UIData);
}

void PopupBase::OnClickBg() {
    if (auto* controller = Zelk::Common::Controller::UIController::Instance()) {
        engine::FireAndForget(controller->Close(engine::Handle<UIBase>(this)), "UIController.Close");
    }
}

}  // namespace Zelk::Common::UI
