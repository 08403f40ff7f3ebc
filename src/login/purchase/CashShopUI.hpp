#pragma once
// The cash shop: the five paw-credit packs, smallest first, with the player's money and paw
// credit kept current from the session until the popup closes.
//
//   UIExtension::Open(std::make_shared<CashShopUIData>());

#include <vector>

#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"
#include "foundation/IDataObserver.hpp"
#include "login/purchase/CashShopProductCell.hpp"
#include "network/records/common/EmptyResponseData.hpp"
#include "ui/base/PopupBase.hpp"

class CashShopUI : public Zelk::Common::UI::PopupBase,
                   public Quorlo::Common::IDataObserver<Quorlo::Network::Data::EmptyResponseData> {
public:
    // The template path of the shop.
    static constexpr const char* kTemplatePath = "Prefabs/UI/View/CashShopUI";
    // Registers the shop's template, built in code.
    static void RegisterTemplate();

    engine::Handle<engine::Text> coinAmountText;
    engine::Handle<engine::Text> creditAmountText;
    std::vector<engine::Handle<CashShopProductCell>> cashProducts;
    engine::Handle<engine::Button> expPotionBuyBtn;

    engine::Task<void> Initialize(UIDataPtr uiData) override;
    void OnMessageReceived(int code, std::shared_ptr<Quorlo::Network::Data::EmptyResponseData> data) override;

    void UpdateMoney(int money);
    void UpdateCredit(int cash);

protected:
    engine::Task<void> Start() override;
    void OnDestroy() override;
};
