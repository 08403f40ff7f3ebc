#pragma once
// A popup: its close button and its background both run OnClickBg, which closes it.

#include "engine/ui/Button.hpp"
#include "ui/base/UIBase.hpp"

namespace Zelk::Common::UI {

class PopupBase : public UIBase {
public:
    std::shared_ptr<Zelk::Common::Data::PopupData> _data;
    engine::Handle<engine::Button> _closeBtn;
    engine::Handle<engine::Button> _bg;

    engine::Task<void> Initialize(UIDataPtr uiData) override;

protected:
    // Wires the close button and the background (templates set them before the tree wakes).
    void Awake() override;
    virtual void OnClickBg();
};

}  // namespace Zelk::Common::UI
