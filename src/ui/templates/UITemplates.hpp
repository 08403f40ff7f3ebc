#pragma once
// The templates of the UI framework, built in code and registered by resource path:
// "Prefabs/UI/Popup/ModalPopup", ".../InputModalPopup", ".../InputNameModalPopup",
// ".../GoodsModalPopup", ".../AmountModalPopup", "Prefabs/UI/SnackBarUI", and the widgets
// under "Prefabs/UI/Widget/" (a button, tabs, pages, a warning banner, a loading block, a
// typewriter text, a square grid) for screens to build on.

#include <string>
#include <vector>

namespace Zelk::Common::UI::Templates {

// Registers every template of the framework (again: a later registration replaces one).
void RegisterUITemplates();
// The resource paths of the screens and overlays RegisterUITemplates registers.
std::vector<std::string> UITemplatePaths();
// The resource paths of its widgets.
std::vector<std::string> WidgetTemplatePaths();

}  // namespace Zelk::Common::UI::Templates
