#pragma once
// One pack of the cash shop: its name, its price and the button that buys it.

#include <string>

#include "engine/Component.hpp"
#include "engine/Handle.hpp"
#include "engine/localization/LocalizedText.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "login/purchase/IAPProductSet.hpp"

class CashShopProductCell : public engine::Component {
public:
    engine::Handle<engine::Image> productImg;
    engine::Handle<engine::Text> productNameText;
    engine::Handle<engine::LocalizedText> priceText;
    engine::Handle<engine::Button> buyBtn;
    engine::Handle<engine::Image> creditImg;  // may be unset

    // Shows the pack and binds its purchase. Throws std::invalid_argument when the pack is not
    // in the product set or its price term does not translate to a number.
    void SetData(Zelk::Common::DataSet::IAPProductEnums iAPProduct);

    // A decimal number written as "#,0.##": thousands separators, at most two decimals, none
    // when whole. Read and written the same on every device, whatever its locale. Throws
    // std::invalid_argument for text that is not a number.
    static std::string FormatPrice(const std::string& number);
};
