/*
 * Builds template paths for the screen records and supplies the default click action of popups and
 * their buttons. That action looks up the controller when it runs, not when the record is made.
 */
#include "ui/data/UIData.hpp"

#include <fmt/format.h>

#include "engine/Task.hpp"
#include "ui/controller/UIController.hpp"

namespace Zelk::Common::Data {

namespace {
// Does nothing when there is no controller. The close is started without being awaited, so the
// click handler returns at once.
void CloseTopOfSceneController() {
    if (auto* controller = Zelk::Common::Controller::UIController::Instance()) {
        engine::FireAndForget(controller->Close(), "UIController.Close");
    }
}
}  // namespace

std::string UIData::PrefabPath() const { return fmt::format("{0}{1}", UIData::Path, UITypeName(UIType)); }

PopupData::PopupData() : PopupData(Enums::UIType::ServerSelectPopup) {}

PopupData::PopupData(Enums::UIType type, Enums::UIEntity entity) : UIData(type) {
    UIEntity = entity;
    OnClickBg = CloseTopOfSceneController;
}

// Path is a static constant, not virtual, so this override is what selects the popup folder:
// QuestPopup gives "Prefabs/UI/Popup/QuestPopup".
std::string PopupData::PrefabPath() const { return fmt::format("{0}{1}", PopupData::Path, UITypeName(UIType)); }

const std::function<void()>& PopupButtonData::DefaultHandler() {
    static const std::function<void()> handler = CloseTopOfSceneController;
    return handler;
}

// An empty onClick is replaced, so OnClick can be called without a check after construction.
PopupButtonData::PopupButtonData(std::string text, std::function<void()> onClick)
    : Text(std::move(text)), OnClick(onClick ? std::move(onClick) : DefaultHandler()) {}

PopupButtonData PopupButtonData::Default() { return PopupButtonData("확인", DefaultHandler()); }

}  // namespace Zelk::Common::Data

namespace Zelk::Common::UI {

std::string TooltipData::PrefabPath() const {
    return fmt::format("Prefabs/UI/Popup/{0}", Zelk::Common::Data::UITypeName(UIType));
}

}  // namespace Zelk::Common::UI
