#pragma once
// A confirm dialog that shows an amount of goods and its cost.

#include "engine/ui/Text.hpp"
#include "ui/modal/ModalPopup.hpp"

namespace Zelk {

class GoodsModalPopup : public ModalPopup {
public:
    engine::Handle<engine::Text> amountGoodsText;
    engine::Handle<engine::Text> costGoodsText;
    std::shared_ptr<GoodsModalUIData> data;

    engine::Task<void> Initialize(UIDataPtr uiData) override;
};

}  // namespace Zelk
