/*
 * Runs the open cash shop: fills the cells, shows the player's money and credit, and reports
 * purchase results as toasts. Start registers with the notification hub and subscribes to the
 * session's change events, OnMessageReceived answers the hub's two shop codes, and OnDestroy takes
 * the hub registrations back.
 */
#include "login/purchase/CashShopUI.hpp"

#include <spdlog/spdlog.h>

#include "foundation/DataNotificationManager.hpp"
#include "foundation/IntegerExtension.hpp"
#include "login/session/SessionManager.hpp"
#include "network/QuorloResponseCode.hpp"
#include "ui/system/SystemUIController.hpp"

namespace {

constexpr int kBuySuccess = static_cast<int>(QuorloResponseCode::RESPONSE_CODE_SHOP_BUY_ITEM_SUCCESS);
constexpr int kBuyFail = static_cast<int>(QuorloResponseCode::RESPONSE_CODE_SHOP_BUY_ITEM_FAIL);

using Hub = Quorlo::Common::DataNotificationManager<Quorlo::Network::Data::EmptyResponseData>;
using Zelk::Common::DataSet::IAPProductEnums;

void Toast(const char* term) {
    if (auto* system = Zelk::Common::Controller::SystemUIController::Instance()) system->ShowToast(term, {});
}

}  // namespace

engine::Task<void> CashShopUI::Initialize(UIDataPtr uiData) { co_await PopupBase::Initialize(std::move(uiData)); }

engine::Task<void> CashShopUI::Start() {
    if (auto* hub = Hub::GetInstance()) {
        hub->AddObserver(kBuySuccess, this);
        hub->AddObserver(kBuyFail, this);
    }
    // Cell 0 shows the smallest pack.
    const IAPProductEnums packs[] = {IAPProductEnums::pawcredit_50, IAPProductEnums::pawcredit_300,
                                     IAPProductEnums::pawcredit_1000, IAPProductEnums::pawcredit_3000,
                                     IAPProductEnums::pawcredit_10000};
    // SetData throws for a pack that cannot be shown, so the session amounts below are bound only
    // once the cells have been filled.
    for (std::size_t i = 0; i < cashProducts.size() && i < std::size(packs); ++i) {
        if (auto* cell = cashProducts[i].Get()) cell->SetData(packs[i]);
    }
    SessionManager* session = SessionManager::Instance();
    if (session == nullptr) return {};
    // The events report changes only, so the current amounts are also written once by hand below.
    // Without that, the labels would keep their template text until the next change.
    Bind(session->OnUpdateMoney.SubscribeScoped([this](int money) { UpdateMoney(money); }));
    Bind(session->OnUpdateCash.SubscribeScoped([this](int cash) { UpdateCredit(cash); }));
    if (const auto& record = session->Session()) {
        UpdateMoney(record->money);
        UpdateCredit(record->cash);
    } else {
        spdlog::warn("the cash shop opened without a session; amounts not shown");
    }
    return {};
}

void CashShopUI::UpdateMoney(int money) {
    if (coinAmountText) coinAmountText->SetText(IntegerExtension::ToMoneyString(money));
}

void CashShopUI::UpdateCredit(int cash) {
    if (creditAmountText) creditAmountText->SetText(IntegerExtension::ToMoneyString(cash));
}

// The payload is not read, as the code alone decides the toast. No amount is changed here; the
// labels follow the session's events.
void CashShopUI::OnMessageReceived(int code, std::shared_ptr<Quorlo::Network::Data::EmptyResponseData>) {
    if (code == kBuyFail) {
        Toast("Message/shop_purchase_fail");
    } else if (code == kBuySuccess) {
        Toast("Message/shop_purchase_success");
    }
}

void CashShopUI::OnDestroy() {
    PopupBase::OnDestroy();
    // Start gave the hub a pointer to this popup, so both registrations must end before the object
    // is gone.
    if (auto* hub = Hub::GetInstance()) {
        hub->RemoveObserver(kBuySuccess, this);
        hub->RemoveObserver(kBuyFail, this);
    }
}
