/*
 * Adds two money labels to the dialog that ModalPopup::Initialize sets up and leaves the buttons
 * and closing to the base.
 */
#include "ui/modal/GoodsModalPopup.hpp"

#include "foundation/IntegerExtension.hpp"

namespace Zelk {

engine::Task<void> GoodsModalPopup::Initialize(UIDataPtr uiData) {
    {
        auto pending = ModalPopup::Initialize(uiData);
        co_await pending;
    }
    // The base is awaited first, then its UIData is narrowed to the goods record.
    data = std::dynamic_pointer_cast<GoodsModalUIData>(UIData);
    if (!data) throw std::invalid_argument("a goods dialog needs a GoodsModalUIData record");
    if (amountGoodsText) amountGoodsText->SetText(IntegerExtension::ToMoneyString(data->amountGoods));
    if (costGoodsText) costGoodsText->SetText(IntegerExtension::ToMoneyString(data->costGoods));
}

}  // namespace Zelk
