// The cash shop built from its template: the pack cells, the amounts following the session,
// a tap starting a purchase, and a price that is not a number.

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/Log.hpp"
#include "engine/localization/Localization.hpp"
#include "login/LoginTestSupport.hpp"
#include "login/purchase/CashShopUI.hpp"
#include "login/purchase/CashShopUIData.hpp"
#include "login/purchase/IAPManager.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/localization/LocalizationParams.hpp"
#include "ui/system/SystemUIController.hpp"
#include "ui/system/Toast.hpp"
#include "engine/ui/Canvas.hpp"
#include "ui/extension/UIExtension.hpp"
#include "ui/templates/UIRoot.hpp"
#include "ui/templates/UITemplates.hpp"

using Zelk::Network::Data::ZelkLoginData;

namespace {

// A store that records which products were bought.
class RecordingStore : public engine::IPurchaseStore {
public:
    void Initialize(const std::vector<std::string>& ids, engine::IStoreListener* listener) override {
        for (const auto& id : ids) products_.push_back(engine::StoreProduct{id, id, true, {}, {}});
        listener->OnInitialized();
    }
    void DetachListener(engine::IStoreListener*) override {}
    bool IsInitialized() const override { return true; }
    const std::vector<engine::StoreProduct>& Products() const override { return products_; }
    const engine::StoreProduct* FindProduct(const std::string& id) const override {
        auto it = std::find_if(products_.begin(), products_.end(), [&](const auto& p) { return p.id == id; });
        return it == products_.end() ? nullptr : &*it;
    }
    void InitiatePurchase(const std::string& productId) override { bought.push_back(productId); }
    void ConfirmPendingPurchase(const std::string&) override {}
    void RestoreTransactions(std::function<void(bool)> done) override { done(true); }
    std::vector<std::string> bought;

private:
    std::vector<engine::StoreProduct> products_;
};

class CashShop : public logintest::LoginFixture {
protected:
    void SetUp() override {
        LoginFixture::SetUp();
        engine::Localization::ResetToPackaged();
        auto store = std::make_unique<RecordingStore>();
        store_ = store.get();
        engine::PlatformServices::SetPurchaseStore(std::move(store));
        record_ = std::make_shared<ZelkLoginData>();
        record_->money = 1234567;
        record_->cash = 300;
        SessionManager::Instance()->SetSession(record_);
        IAPManager::Instance();
        engine::Engine::Tick();
        CashShopUI::RegisterTemplate();
    }
    void TearDown() override {
        engine::Localization::ResetToPackaged();
        LoginFixture::TearDown();
    }
    CashShopUI& OpenShop() {
        engine::GameObject* made = engine::Resources::Instantiate(CashShopUI::kTemplatePath);
        EXPECT_NE(made, nullptr);
        auto* shop = made->GetComponent<CashShopUI>();
        engine::Engine::Tick();
        return *shop;
    }

    RecordingStore* store_ = nullptr;
    std::shared_ptr<ZelkLoginData> record_;
};

}  // namespace

TEST(CashShopPrice, IsWrittenWithSeparatorsAndAtMostTwoDecimalsWhateverTheLocale) {
    const std::pair<const char*, const char*> cases[] = {
        {"1200", "1,200"}, {"4.5", "4.5"}, {"0.99", "0.99"}, {"99.990", "99.99"}, {"1234567.891", "1,234,567.89"},
        {"0", "0"}, {"2.00", "2"}, {"999.999", "1,000"},
    };
    for (const auto& [input, shown] : cases) EXPECT_EQ(CashShopProductCell::FormatPrice(input), shown) << input;
    for (const char* bad : {"", "1,200", "12abc", "price", "1e3"}) {
        EXPECT_THROW(CashShopProductCell::FormatPrice(bad), std::invalid_argument) << bad;
    }
}

TEST_F(CashShop, ShowsTheFivePacksSmallestFirstAndTheAmountsOfTheSession) {
    CashShopUI& shop = OpenShop();
    ASSERT_EQ(shop.cashProducts.size(), 5u);
    // The smallest pack is named by a term; the others by their amount.
    EXPECT_EQ(shop.cashProducts[0]->productNameText->text(), "Starter pack");
    EXPECT_EQ(shop.cashProducts[1]->productNameText->text(), "300 Paw Credit");
    EXPECT_EQ(shop.cashProducts[4]->productNameText->text(), "10000 Paw Credit");
    EXPECT_EQ(shop.cashProducts[0]->priceText->gameObject().GetComponent<engine::Text>()->text(), "$ 0.99");
    EXPECT_EQ(shop.cashProducts[4]->priceText->gameObject().GetComponent<engine::Text>()->text(), "$ 99.99");
    EXPECT_FALSE(shop.cashProducts[2]->creditImg->gameObject().ActiveSelf());
    EXPECT_EQ(shop.coinAmountText->text(), "1,234,567");
    EXPECT_EQ(shop.creditAmountText->text(), "300");
}

TEST_F(CashShop, FollowsTheSessionUntilItCloses) {
    CashShopUI& shop = OpenShop();
    engine::Handle<engine::Text> coins = shop.coinAmountText;
    SessionManager::Instance()->UpdateCash(1300);
    EXPECT_EQ(shop.creditAmountText->text(), "1,300");
    auto money = std::make_shared<Quorlo::Network::Data::IntResponseData>();
    money->value = 5000;
    Quorlo::Common::DataNotificationManager<Quorlo::Network::Data::IntResponseData>::GetInstance()->Notify(100040, money);
    EXPECT_EQ(coins->text(), "5,000");

    engine::Destroy(shop.gameObject());
    engine::Engine::Tick();
    EXPECT_FALSE(SessionManager::Instance()->OnUpdateMoney.HasSubscribers());
    EXPECT_FALSE(SessionManager::Instance()->OnUpdateCash.HasSubscribers());
    EXPECT_FALSE(Quorlo::Common::DataNotificationManager<Quorlo::Network::Data::EmptyResponseData>::GetInstance()->HasObservers(10202));
    SessionManager::Instance()->UpdateCash(7);
}

TEST_F(CashShop, ATapOnAPackBuysItsProduct) {
    CashShopUI& shop = OpenShop();
    shop.cashProducts[1]->buyBtn->onClick.Invoke();
    shop.cashProducts[1]->buyBtn->onClick.Invoke();
    EXPECT_EQ(store_->bought, (std::vector<std::string>{"zelk.pawcredit.300", "zelk.pawcredit.300"}));
}

TEST_F(CashShop, APriceThatIsNoNumberStopsAtItsCellAndLeavesTheAmountsAlone) {
    engine::Localization::Clear();
    engine::LogCapture log;
    CashShopUI& shop = OpenShop();
    // Without tables every term translates to its own name, which is no number.
    EXPECT_EQ(shop.cashProducts[1]->productNameText->text(), "");
    EXPECT_EQ(shop.coinAmountText->text(), "");
    EXPECT_FALSE(SessionManager::Instance()->OnUpdateMoney.HasSubscribers());
    EXPECT_TRUE(log.Contains("is not a number"));
}

TEST_F(CashShop, TheShopAnswersShowTheirToasts) {
    auto& toastObject = engine::GameObject::Create("Toast");
    auto& toast = toastObject.AddComponent<Zelk::Common::UI::Toast>();
    toast.rectTransform = &toastObject.AddComponent<engine::RectTransform>();
    toast.canvasGroup = &toastObject.AddComponent<engine::CanvasGroup>();
    toast.mainText = &toastObject.AddComponent<engine::Text>();
    toast.mainTextLocalize = &toastObject.AddComponent<engine::LocalizedText>();
    toast.paramsManager = &toastObject.AddComponent<engine::LocalizationParams>();
    auto& system = engine::GameObject::Create("System").AddComponent<Zelk::Common::Controller::SystemUIController>();
    system.toast = &toast;
    OpenShop();
    auto* hub = Quorlo::Common::DataNotificationManager<Quorlo::Network::Data::EmptyResponseData>::GetInstance();
    hub->Notify(10252, std::make_shared<Quorlo::Network::Data::EmptyResponseData>());
    EXPECT_EQ(toast.mainText->text(), "The purchase failed.");
    hub->Notify(10202, std::make_shared<Quorlo::Network::Data::EmptyResponseData>());
    EXPECT_EQ(toast.mainText->text(), "Purchase complete.");
}

TEST_F(CashShop, OpensOnTheScreenStackAndItsCloseButtonClosesIt) {
    engine::Resources::ResetForTests();
    engine::Resources::SetRoot(ZELK_RESOURCE_DIR);
    engine::Canvas::SetScreenSize(1280, 720);
    Zelk::Common::UI::Templates::RegisterUITemplates();
    CashShopUI::RegisterTemplate();
    Zelk::Common::UI::Templates::BuildUIRoot();
    auto opening = Zelk::Common::Extension::UIExtension::Open<CashShopUI>(std::make_shared<CashShopUIData>());
    ASSERT_TRUE(Tick([&] { return opening.IsCompleted(); }));
    ASSERT_TRUE(opening.IsCompletedSuccessfully());
    engine::Handle<CashShopUI> shop = opening.Result();
    ASSERT_TRUE(shop);
    ASSERT_TRUE(Tick([&] { return shop->creditAmountText->text() == "300"; }));
    shop->_closeBtn->onClick.Invoke();
    ASSERT_TRUE(Tick([&] { return !shop; }));
    EXPECT_FALSE(SessionManager::Instance()->OnUpdateCash.HasSubscribers());
    engine::Resources::ResetForTests();
}
