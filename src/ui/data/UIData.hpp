#pragma once
// The records that name a screen. Which class names a screen decides its template folder and
// its parent: a PopupData or TooltipData (or a subclass) loads from "Prefabs/UI/Popup/" and
// hangs under the popup root; any other UIData loads from "Prefabs/UI/View/" and hangs under
// the view root. Records are shared: the opener fills one, the screen keeps it.

#include <functional>
#include <memory>
#include <string>

#include "engine/GameObject.hpp"
#include "engine/Handle.hpp"
#include "ui/data/Enums.hpp"

namespace engine {
class RectTransform;
}

namespace Zelk::Common::Data {

class UIData {
public:
    static constexpr const char* Path = "Prefabs/UI/View/";

    UIData() = default;
    explicit UIData(Enums::UIType type) : UIType(type) {}
    virtual ~UIData() = default;

    Enums::UIType UIType = Enums::UIType::ServerSelectPopup;
    Enums::UIEntity UIEntity = Enums::UIEntity::View;
    Enums::UIAnimationType UIAnimationType = Enums::UIAnimationType::Common;
    bool IsUnique = true;
    bool IsReusable = false;
    bool DisableEscapeKey = false;
    bool IsBlurOnUI = false;
    // An explicit parent that wins over the root chosen by class.
    engine::Handle<engine::GameObject> parent;

    // The template's resource path: the folder followed by the type's name.
    virtual std::string PrefabPath() const;
};

class PopupData : public UIData {
public:
    static constexpr const char* Path = "Prefabs/UI/Popup/";

    PopupData();
    explicit PopupData(Enums::UIType type, Enums::UIEntity entity = Enums::UIEntity::Popup);

    // Closes the top screen of the scene's controller by default. Nothing reads it: a popup's
    // background is handled by PopupBase::OnClickBg.
    std::function<void()> OnClickBg;

    std::string PrefabPath() const override;
};

// Caption and action of a popup button.
class PopupButtonData {
public:
    static const std::function<void()>& DefaultHandler();

    std::string Text;
    std::function<void()> OnClick;

    PopupButtonData(std::string text, std::function<void()> onClick);
    static PopupButtonData Default();
};

}  // namespace Zelk::Common::Data

namespace Zelk::Common::UI {

// A tooltip's record: the anchor the tooltip is placed at.
class TooltipData : public Zelk::Common::Data::UIData {
public:
    TooltipData() = default;
    explicit TooltipData(Zelk::Common::Data::Enums::UIType type) : UIData(type) {}

    engine::Handle<engine::RectTransform> targetTransform;

    std::string PrefabPath() const override;
};

}  // namespace Zelk::Common::UI
