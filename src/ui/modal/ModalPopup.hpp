#pragma once
// The shared confirm/cancel dialog and the base of its variants (input, name, amount,
// goods). It closes itself once the request's confirmTask completes with true.

#include "engine/GameObject.hpp"
#include "engine/Handle.hpp"
#include "engine/localization/LocalizedText.hpp"
#include "ui/base/PopupBase.hpp"
#include "ui/modal/ModalUIData.hpp"
#include "ui/widgets/ExtendedButton.hpp"

namespace Zelk {

class ModalPopup : public Zelk::Common::UI::PopupBase {
public:
    static constexpr float kHeaderHeight = 72;

    engine::Handle<engine::GameObject> modalHeaderObj;
    engine::Handle<engine::LocalizedText> modalTitleText;
    engine::Handle<engine::LocalizedText> modalTitleTextSub;
    engine::Handle<engine::LocalizedText> contentsfieldText;
    engine::Handle<ExtendedButton> confirmBtn;
    engine::Handle<ExtendedButton> cancelBtn;
    engine::Handle<engine::LocalizedText> confirmText;
    engine::Handle<engine::LocalizedText> cancelText;
    std::function<void(ConfirmSource)> confirmCallback;
    float fixedOnlyConfirmWidth = 272;
    std::shared_ptr<ModalUIData> modalData;

    engine::Task<void> Initialize(UIDataPtr uiData) override;

protected:
    void OnClickBg() override;
    engine::Task<void> Start() override;
    void OnDestroy() override;
    // The confirm click of the plain dialog: the callback with confirmTask, then a close.
    void ConfirmAndClose();
    void CloseSelf();
};

}  // namespace Zelk
