#pragma once
// The UI of a scene: a canvas with the view, popup, blur and top roots, the stack controller
// and the system overlay (toast and loading indicator). Scene set-ups call BuildUIRoot. The
// objects are named after the fields that hold them ("canvasTransform", "_viewRoot",
// "_popupRoot", "blurOnUICanvas", "_topRoot", "toast", "loadingUI").
//
//   auto ui = Zelk::Common::UI::Templates::BuildUIRoot({.minStackCount = 0});
//   ui.system->ShowLoading(true);

#include "engine/GameObject.hpp"
#include "engine/ui/Canvas.hpp"
#include "ui/controller/UIController.hpp"
#include "ui/system/SystemUIController.hpp"

namespace Zelk::Common::UI::Templates {

struct UIRootOptions {
    int minStackCount = 0;
    // The canvas's reference resolution, matched by height (landscape).
    float referenceWidth = 1920;
    float referenceHeight = 1080;
};

struct UIRoot {
    engine::Canvas* canvas = nullptr;
    Zelk::Common::Controller::UIController* controller = nullptr;
    Zelk::Common::Controller::SystemUIController* system = nullptr;
};

UIRoot BuildUIRoot(const UIRootOptions& options = {});

}  // namespace Zelk::Common::UI::Templates
