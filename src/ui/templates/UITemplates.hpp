#pragma once
// The templates of the UI framework, built in code and registered by resource path:
// "Prefabs/UI/Popup/ModalPopup", ".../InputModalPopup", ".../InputNameModalPopup",
// ".../GoodsModalPopup", ".../AmountModalPopup" and "Prefabs/UI/SnackBarUI".

#include <string>
#include <vector>

namespace Zelk::Common::UI::Templates {

// Registers every template of the framework (again: a later registration replaces one).
void RegisterUITemplates();
// The resource paths RegisterUITemplates registers.
std::vector<std::string> UITemplatePaths();

}  // namespace Zelk::Common::UI::Templates
