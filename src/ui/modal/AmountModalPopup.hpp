#pragma once
// A dialog that picks an amount between 0 and the item's amount; confirm hands it to the
// opener, who closes the dialog through confirmTask.

#include "engine/ui/Button.hpp"
#include "engine/ui/InputField.hpp"
#include "ui/modal/ModalPopup.hpp"

namespace Zelk {

class AmountModalPopup : public ModalPopup {
public:
    engine::Handle<engine::InputField> itemAmountText;
    engine::Handle<engine::Button> amountIncreaseBtn;
    engine::Handle<engine::Button> amountReduceBtn;
    std::shared_ptr<AmountModalUIData> data;
    int amount = 0;

    engine::Task<void> Initialize(UIDataPtr uiData) override;

    void UpdatePlusMinusButton();
    void UpdateAmount(int value);
    void ResetTextAndCaretPos();
    // End of editing in the field: a valid number is clamped and kept, anything else is
    // replaced by the last valid amount.
    void OnEndEdit(const std::string& text);

protected:
    engine::Task<void> Start() override;
    int MaxAmount() const;
};

}  // namespace Zelk
