#pragma once
// The option popup; its close button and background close it.

#include "engine/Handle.hpp"
#include "screens/option/OptionContent.hpp"
#include "ui/base/PopupBase.hpp"

namespace Zelk {

class OptionSettingUI : public Zelk::Common::UI::PopupBase {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/Popup/OptionSettingPopup";
    // Registers the popup's and the menu button's templates.
    static void RegisterTemplates();

    engine::Handle<OptionContent> optionContent;
};

}  // namespace Zelk
