#pragma once
// The record that opens the cash shop ("Prefabs/UI/View/CashShopUI").

#include "ui/data/UIData.hpp"

class CashShopUIData : public Zelk::Common::Data::UIData {
public:
    CashShopUIData() : UIData(Zelk::Common::Data::Enums::UIType::CashShopUI) {
        UIAnimationType = Zelk::Common::Data::Enums::UIAnimationType::Nothing;
        IsUnique = true;
    }
};
