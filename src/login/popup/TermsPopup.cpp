/*
 * Lets the player confirm only when all term lines are ticked, and reports the outcome through the
 * popup data's completion source. Each tick box calls back into CheckAllActive after a flip, which
 * refreshes the confirm button and the hints.
 */
#include "login/popup/TermsPopup.hpp"

namespace Zelk {

engine::Task<void> TermsBox::Start() {
    if (inactiveObject) inactiveObject->SetActive(true);
    if (activeObject) activeObject->SetActive(false);
    if (acceptButton) acceptButton->onClick.AddListener([this] { Flip(); });
    co_return;
}

void TermsBox::Flip() {
    isActive = !isActive;
    if (activeObject) activeObject->SetActive(isActive);
    if (inactiveObject) inactiveObject->SetActive(!isActive);
    if (onStateChanged) onStateChanged();
}

engine::Task<void> TermsPopup::Initialize(UIDataPtr uiData) {
    co_await PopupBase::Initialize(uiData);
    // Data of another type leaves the field as it was; the handlers then skip reporting a result.
    if (auto terms = std::dynamic_pointer_cast<TermsPopupData>(uiData)) data = terms;
}

engine::Task<void> TermsPopup::Start() {
    CheckAllActive();
    if (confirmButton) {
        confirmButton->onClick.AddListener([this] {
            // Checks again at the click, besides the disabled button.
            if (!isAll) return;
            OnClickClose();
            if (data) data->successTask.TrySetResult(true);
        });
    }
    for (auto& box : termsBoxes) {
        if (box) box->onStateChanged = [this] { CheckAllActive(); };
    }
    co_return;
}

void TermsPopup::CheckAllActive() {
    // Starts true and is cleared by an unticked box, so empty handles do not block.
    isAll = true;
    for (auto& box : termsBoxes) {
        if (box && !box->IsActive()) isAll = false;
    }
    if (confirmButton) confirmButton->SetInteractable(isAll);
    if (enableObject) enableObject->SetActive(isAll);
    if (disableObject) disableObject->SetActive(!isAll);
}

void TermsPopup::OnClickBg() {
    // A source already complete keeps its first answer.
    if (data) data->successTask.TrySetResult(false);
    PopupBase::OnClickBg();
}

}  // namespace Zelk
