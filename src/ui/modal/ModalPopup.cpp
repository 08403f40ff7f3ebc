/*
 * Fills the shared dialog from its record and wires the ways to close it. Initialize sets the
 * labels, adapts the layout and watches confirmTask; Start binds the plain confirm and cancel
 * clicks, which variants replace with their own Start. The clicks bound here and a confirmTask
 * completed with true end in CloseSelf, which asks the UIController to close the dialog.
 */
#include "ui/modal/ModalPopup.hpp"

#include "foundation/localization/LocalizationExtension.hpp"
#include "ui/controller/UIController.hpp"

namespace Zelk {

using Zelk::Common::Controller::UIController;
using Zelk::Common::Localization::LocalizationExtension;

namespace {
void SetTerm(const engine::Handle<engine::LocalizedText>& label, const std::optional<LocalizationData>& data) {
    if (label && data) LocalizationExtension::SetTerm(*label, &*data);
}
}  // namespace

engine::Task<void> ModalPopup::Initialize(UIDataPtr uiData) {
    {
        auto pending = PopupBase::Initialize(uiData);
        co_await pending;
    }
    // UIData is read after the base has been awaited; a record of another type ends in the
    // exception below.
    modalData = std::dynamic_pointer_cast<ModalUIData>(UIData);
    if (!modalData) throw std::invalid_argument("a modal dialog needs a ModalUIData record");
    if (modalData->isHeaderActive) {
        SetTerm(modalTitleText, modalData->titleData);
        SetTerm(modalTitleTextSub, modalData->titleData);
    } else {
        if (modalHeaderObj) modalHeaderObj->SetActive(false);
        if (contentsfieldText) {
            if (auto* rect = contentsfieldText->gameObject().GetComponent<engine::RectTransform>()) {
                auto top = rect->offsetMax();
                // Raises the top edge by the height of the hidden header so the contents fill its
                // space: an offset of -100 becomes -28.
                top.y += kHeaderHeight;
                rect->SetOffsetMax(top);
            }
        }
    }
    SetTerm(contentsfieldText, modalData->contentsFieldData);
    SetTerm(confirmText, modalData->confirmData);
    SetTerm(cancelText, modalData->cancelData);
    // Takes the callback declared in ModalUIData. The input and amount records declare their own
    // under the same name, which this line does not see.
    confirmCallback = modalData->confirmCallback;

    // Closes the dialog once the opener completes the source with true, on the main thread.
    auto confirmed = modalData->confirmTask.GetTask();
    // The opener may complete the task after the dialog is destroyed; the handle then tests false
    // and nothing is closed.
    engine::Handle<ModalPopup> self(this);
    confirmed.ContinueWith([confirmed, self] {
        // The order matters: Result is read only once the task is known to have succeeded. A
        // result of false keeps the dialog open.
        if (!self || !confirmed.IsCompletedSuccessfully() || !confirmed.Result()) return;
        self->CloseSelf();
    });

    if (modalData->isOnlyConfirm) {
        if (confirmBtn) {
            if (auto* rect = confirmBtn->gameObject().GetComponent<engine::RectTransform>()) {
                rect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, fixedOnlyConfirmWidth);
            }
        }
        if (cancelBtn) cancelBtn->gameObject().SetActive(false);
    }
}

engine::Task<void> ModalPopup::Start() {
    if (confirmBtn) Bind(confirmBtn->onClick.AddListener([this] { ConfirmAndClose(); }));
    if (cancelBtn) Bind(cancelBtn->onClick.AddListener([this] { CloseSelf(); }));
    co_return;
}

void ModalPopup::ConfirmAndClose() {
    // The callback runs before the close is requested, while the record is still at hand.
    if (confirmCallback && modalData) confirmCallback(modalData->confirmTask);
    CloseSelf();
}

void ModalPopup::CloseSelf() {
    if (auto* controller = UIController::Instance()) {
        engine::FireAndForget(controller->Close(engine::Handle<UIBase>(this)), "UIController.Close");
    }
}

void ModalPopup::OnClickBg() {
    // Without the flag, a click on the background does nothing.
    if (modalData && modalData->isBGOnClickCallbackConfirm) ConfirmAndClose();
}

void ModalPopup::OnDestroy() { confirmCallback = nullptr; }

}  // namespace Zelk
