/*
 * Keeps the chosen number in amount and mirrors it in the text field. The plus and minus clicks
 * and the end of an edit change amount first, then bring the text and the buttons in line with it.
 * Start does not call ModalPopup::Start, so a confirm click runs the amount callback without
 * closing the dialog.
 */
#include "ui/modal/AmountModalPopup.hpp"

#include <algorithm>
#include <string>

#include "ui/extension/UIExtension.hpp"

namespace Zelk {

engine::Task<void> AmountModalPopup::Initialize(UIDataPtr uiData) {
    {
        auto pending = ModalPopup::Initialize(uiData);
        co_await pending;
    }
    data = std::dynamic_pointer_cast<AmountModalUIData>(UIData);
    if (!data) throw std::invalid_argument("an amount dialog needs an AmountModalUIData record");
    if (amountReduceBtn) amountReduceBtn->SetInteractable(false);
    UpdateAmount(0);
}

// Without a record or an item the maximum is 0, so amount cannot be raised.
int AmountModalPopup::MaxAmount() const { return data && data->itemData ? data->itemData->amount : 0; }

engine::Task<void> AmountModalPopup::Start() {
    if (amountIncreaseBtn) {
        Bind(amountIncreaseBtn->onClick.AddListener([this] {
            if (amount < MaxAmount()) UpdateAmount(++amount);
            UpdatePlusMinusButton();
        }));
    }
    if (amountReduceBtn) {
        Bind(amountReduceBtn->onClick.AddListener([this] {
            if (amount > 0) UpdateAmount(--amount);
            UpdatePlusMinusButton();
        }));
    }
    if (confirmBtn) {
        Bind(confirmBtn->onClick.AddListener([this] {
            if (!data || !data->confirmCallback) return;
            // Fallback for text on which ToInt throws: the callback then gets amount.
            int chosen = amount;
            try {
                chosen = Zelk::Common::Extension::UIExtension::ToInt(itemAmountText ? itemAmountText->text() : "");
            } catch (const std::exception&) {
            }
            data->confirmCallback(data->confirmTask, chosen);
        }));
    }
    if (cancelBtn) Bind(cancelBtn->onClick.AddListener([this] { CloseSelf(); }));
    if (itemAmountText) Bind(itemAmountText->onEndEdit.AddListener([this](const std::string& text) { OnEndEdit(text); }));
    co_return;
}

void AmountModalPopup::UpdatePlusMinusButton() {
    if (amountReduceBtn) amountReduceBtn->SetInteractable(amount > 0);
    if (amountIncreaseBtn) amountIncreaseBtn->SetInteractable(amount < MaxAmount());
}

// Writes the text only, so callers change amount themselves; the field's change listeners are not
// notified.
void AmountModalPopup::UpdateAmount(int value) {
    if (itemAmountText) itemAmountText->SetTextWithoutNotify(std::to_string(value));
}

// Zero offsets put the text and the caret back on their anchors, undoing a shift left over from
// editing.
void AmountModalPopup::ResetTextAndCaretPos() {
    if (!itemAmountText) return;
    if (auto* label = itemAmountText->textComponent.Get()) {
        auto& rect = label->rectTransform();
        rect.SetOffsetMin(engine::ui::V2(0, 0));
        rect.SetOffsetMax(engine::ui::V2(0, 0));
    }
    if (auto* caret = itemAmountText->caretRect.Get()) {
        caret->SetOffsetMin(engine::ui::V2(0, 0));
        caret->SetOffsetMax(engine::ui::V2(0, 0));
    }
}

void AmountModalPopup::OnEndEdit(const std::string& text) {
    try {
        const int value = Zelk::Common::Extension::UIExtension::ToInt(text);
        // With an item amount of 5, a value of 9 becomes 5 and disables plus; -2 becomes 0 and
        // disables minus. std::clamp needs a maximum that is not below 0.
        amount = std::clamp(value, 0, MaxAmount());
        UpdatePlusMinusButton();
    } catch (const std::exception&) {
    }
    ResetTextAndCaretPos();
    UpdateAmount(amount);
}

}  // namespace Zelk
