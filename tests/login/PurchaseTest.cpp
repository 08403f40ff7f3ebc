// Purchases: receipts to the server, the acceptance and rejection answers, receipts that
// arrive before a player has signed in, and the receipt key.

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/Log.hpp"
#include "login/LoginTestSupport.hpp"
#include "login/purchase/IAPManager.hpp"
#include "login/purchase/MarketPurchaseReceipt.hpp"

using Zelk::Network::Data::ZelkLoginData;
using Zelk::Peer::AnswerFrame;
using Zelk::Peer::PeerWriter;

namespace {

// A store that delivers each purchase with the order id the test names and records every
// confirmation.
class FakeStore : public engine::IPurchaseStore {
public:
    // The listener is stored before the failure branch, because the failure is reported through
    // it. On success the products and the flag are set before OnInitialized, so a listener that
    // queries the store inside that callback finds it ready.
    void Initialize(const std::vector<std::string>& ids, engine::IStoreListener* listener) override {
        listener_ = listener;
        ++initializations;
        if (failInitialize) {
            listener_->OnInitializeFailed(engine::InitializationFailureReason::PurchasingUnavailable);
            return;
        }
        for (const auto& id : ids) products_.push_back(engine::StoreProduct{id, "store-" + id, true, {}, {}});
        initialized_ = true;
        listener_->OnInitialized();
    }
    void DetachListener(engine::IStoreListener* listener) override {
        // A detach from a listener that is not the current one changes nothing. Deliver calls
        // through listener_, so a purchase can be delivered only while a listener is attached.
        if (listener_ == listener) listener_ = nullptr;
    }
    bool IsInitialized() const override { return initialized_; }
    const std::vector<engine::StoreProduct>& Products() const override { return products_; }
    const engine::StoreProduct* FindProduct(const std::string& id) const override {
        auto it = std::find_if(products_.begin(), products_.end(), [&](const auto& p) { return p.id == id; });
        // The pointer points into products_ and holds only until that vector changes.
        return it == products_.end() ? nullptr : &*it;
    }
    // The delivery is synchronous: ProcessPurchase has already run when this returns.
    void InitiatePurchase(const std::string& productId) override { Deliver(productId, nextOrderId); }
    void ConfirmPendingPurchase(const std::string& productId) override { confirmed.push_back(productId); }
    void RestoreTransactions(std::function<void(bool)> done) override { done(true); }

    engine::PurchaseProcessingResult Deliver(const std::string& productId, const std::string& orderId) {
        engine::StoreProduct product{productId, "store-" + productId, true, {}, orderId};
        // The package name and time must equal those in ExpectedBody, which builds the receipt a
        // second time for comparison.
        product.receipt = engine::LocalPurchaseStore::MakeReceipt(orderId, "com.quorlo.quellvorn", productId, 1767225600000);
        return listener_->ProcessPurchase(product);
    }

    bool failInitialize = false;
    int initializations = 0;
    std::string nextOrderId = "abc";
    std::vector<std::string> confirmed;

private:
    engine::IStoreListener* listener_ = nullptr;
    bool initialized_ = false;
    std::vector<engine::StoreProduct> products_;
};

// The receipt key computed here, apart from the manager: h * 31 + unit, wrapping in 32 bits.
int32_t KeyOf(const std::string& ascii) {
    uint32_t h = 0;
    // One byte stands for one UTF-16 unit only in ASCII, hence the parameter's name. Unsigned
    // arithmetic makes the wrap well defined, where signed overflow would not be.
    for (unsigned char c : ascii) h = h * 31u + c;
    return static_cast<int32_t>(h);
}

std::vector<uint8_t> Longs(int32_t code, std::vector<int64_t> values) {
    PeerWriter body;
    for (auto value : values) body.Int64(value);
    // The frame's second argument is the number of values, so a cash and key pair is sent with a
    // count of 2.
    return AnswerFrame(code, static_cast<int32_t>(values.size()), body.Bytes());
}

constexpr const char* kPack = "zelk.pawcredit.300";

class Purchases : public logintest::LoginFixture {
protected:
    void SetUp() override {
        LoginFixture::SetUp();
        ASSERT_TRUE(ConnectPeer());
        auto store = std::make_unique<FakeStore>();
        // The raw pointer is taken before the move, since the platform services own the store
        // afterwards. The record made below is not yet the session's; a test decides when by
        // calling SignIn.
        store_ = store.get();
        engine::PlatformServices::SetPurchaseStore(std::move(store));
        record_ = std::make_shared<ZelkLoginData>();
        record_->id = 42;
        record_->cash = 10;
    }
    IAPManager& StartManager() {
        // The store must be installed, and failInitialize set if wanted, before this runs, because
        // the store reports its outcome during the start.
        IAPManager* manager = IAPManager::Instance();
        manager->MarketTypeInit();
        engine::Engine::Tick();
        return *manager;
    }
    // The session shares record_ instead of getting a copy, so the tests read credited cash
    // straight from record_.
    void SignIn() { SessionManager::Instance()->SetSession(record_); }
    // The receipt body the server must get: the purchase data and its signature on two lines.
    static std::string ExpectedBody(const std::string& orderId) {
        const auto receipt = nlohmann::json::parse(
            engine::LocalPurchaseStore::MakeReceipt(orderId, "com.quorlo.quellvorn", kPack, 1767225600000));
        // Payload is a string that itself holds JSON, so it needs a second parse. The inner json
        // text is used as it stands, because parsing and writing it again could change its bytes.
        const auto payload = nlohmann::json::parse(receipt.at("Payload").get<std::string>());
        return payload.at("json").get<std::string>() + "\n" + payload.at("signature").get<std::string>();
    }
    bool CashBecomes(int cash) {
        return Tick([&] { return record_->cash == cash; });
    }

    FakeStore* store_ = nullptr;
    std::shared_ptr<ZelkLoginData> record_;
};

}  // namespace

TEST(ReceiptKey, IsTheThirtyOneMultiplierHashWrappingInThirtyTwoBits) {
    // Traced: 97, then 97 * 31 + 98 = 3105, then 3105 * 31 + 99 = 96354.
    EXPECT_EQ(Zelk::Login::GetReceiptHashCode("abc"), 96354);
    EXPECT_EQ(Zelk::Login::GetReceiptHashCode(""), 0);
    // The unsigned hash is 3087856059, above the signed maximum, so it reads as that value minus
    // 2^32.
    EXPECT_EQ(Zelk::Login::GetReceiptHashCode("order-z"), -1207111237);
    EXPECT_EQ(Zelk::Login::GetReceiptHashCode("GPA.3312-5501-2287-90011"), 1926958305);
    // UTF-16 units: U+00E9 is one unit (233), U+1F600 two (0xD83D, 0xDE00).
    EXPECT_EQ(Zelk::Login::GetReceiptHashCode("\xC3\xA9"), 233);
    EXPECT_EQ(Zelk::Login::GetReceiptHashCode("\xF0\x9F\x98\x80"), static_cast<int32_t>(0xD83Du * 31u + 0xDE00u));
}

// Buying makes the store deliver at once, the manager sends request 46 and lists the product under
// its receipt key, and answer 10128 brings the cash and that key back.
TEST_F(Purchases, AnAcceptedReceiptIsConfirmedForgottenAndCredited) {
    SignIn();
    IAPManager& manager = StartManager();
    ASSERT_TRUE(manager.IsInitialized());
    int raised = 0;
    SessionManager::Instance()->OnUpdateCash.Subscribe([&](int cash) { raised = cash; });
    manager.BuyProductID(kPack);
    ASSERT_TRUE(peer_.WaitForRequests(1));
    const auto sent = RequestsOf(46);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].raw, TextFrame(46, ExpectedBody("abc")));
    // The store is told nothing until the server has answered; until then the product stays listed
    // under its key.
    EXPECT_TRUE(store_->confirmed.empty());
    EXPECT_TRUE(manager.PendingProducts().contains(KeyOf("abc")));

    peer_.Send(Longs(10128, {1300, KeyOf("abc")}));
    // The answer carries the new total, not an amount to add: cash goes from 10 to 1300, not to
    // 1310.
    ASSERT_TRUE(CashBecomes(1300));
    EXPECT_EQ(raised, 1300);
    EXPECT_EQ(store_->confirmed, std::vector<std::string>{kPack});
    EXPECT_TRUE(manager.PendingProducts().empty());

    // The same acceptance again finds nothing.
    peer_.Send(Longs(10128, {5000, KeyOf("abc")}));
    // The predicate is never true, so this ticks for the whole interval and gives the repeated
    // answer time to arrive before the checks that nothing changed.
    engine::Engine::TickUntil([] { return false; }, 0.2);
    EXPECT_EQ(record_->cash, 1300);
    EXPECT_EQ(store_->confirmed.size(), 1u);
}

TEST_F(Purchases, ARejectionConfirmsButKeepsThePurchaseListedForALaterAcceptance) {
    SignIn();
    IAPManager& manager = StartManager();
    manager.BuyProductID(kPack);
    ASSERT_TRUE(peer_.WaitForRequests(1));
    // A rejection carries the key alone. It confirms the purchase to the store but leaves the
    // entry, which is why the acceptance below still finds it and confirms a second time.
    peer_.Send(Longs(20019, {KeyOf("abc")}));
    ASSERT_TRUE(Tick([&] { return store_->confirmed.size() == 1; }));
    EXPECT_TRUE(manager.PendingProducts().contains(KeyOf("abc")));
    EXPECT_EQ(record_->cash, 10);
    peer_.Send(Longs(10128, {800, KeyOf("abc")}));
    ASSERT_TRUE(CashBecomes(800));
    EXPECT_EQ(store_->confirmed.size(), 2u);
}

TEST_F(Purchases, ANegativeKeyIsMatchedAsTheServersSignedEcho) {
    SignIn();
    IAPManager& manager = StartManager();
    store_->nextOrderId = "order-z";
    manager.BuyProductID(kPack);
    ASSERT_TRUE(peer_.WaitForRequests(1));
    // The cash value is 4294967366, whose low 32 bits are 70, and only those reach the record. The
    // key arrives as a negative 64-bit number and has to match the signed 32-bit key; the unsigned
    // form 3087856059 would not.
    peer_.Send(Longs(10128, {0x100000000LL + 70, -1207111237LL}));
    ASSERT_TRUE(CashBecomes(70));
}

TEST_F(Purchases, AReceiptDeliveredBeforeSignInWaitsAndIsCreditedAfterIt) {
    IAPManager& manager = StartManager();
    store_->Deliver(kPack, "abc");
    engine::Engine::TickUntil([] { return false; }, 0.2);
    EXPECT_TRUE(RequestsOf(46).empty());
    // With no session the receipt is held in the manager, neither sent nor confirmed.
    EXPECT_EQ(manager.WaitingReceiptCount(), 1u);
    EXPECT_TRUE(store_->confirmed.empty());

    SignIn();
    // No new purchase is made here: signing in and ticking are enough for the held receipt to go
    // out.
    ASSERT_TRUE(Tick([&] { return RequestsOf(46).size() == 1; }));
    EXPECT_EQ(RequestsOf(46)[0].raw, TextFrame(46, ExpectedBody("abc")));
    // The waiting count drops once the receipt is sent, before any answer to it.
    EXPECT_EQ(manager.WaitingReceiptCount(), 0u);
    peer_.Send(Longs(10128, {510, KeyOf("abc")}));
    ASSERT_TRUE(CashBecomes(510));
    EXPECT_EQ(store_->confirmed, std::vector<std::string>{kPack});
}

TEST_F(Purchases, AnAcceptanceShorterThanTwoValuesIsIgnoredAndLogged) {
    SignIn();
    IAPManager& manager = StartManager();
    manager.BuyProductID(kPack);
    ASSERT_TRUE(peer_.WaitForRequests(1));
    engine::LogCapture log;
    // A lone 1300 has no key to match, so the length has to be checked before either value is
    // used. The purchase stays pending and can still be accepted later.
    peer_.Send(Longs(10128, {1300}));
    ASSERT_TRUE(Tick([&] { return log.Contains("purchase acceptance with 1 values"); }));
    EXPECT_EQ(record_->cash, 10);
    EXPECT_TRUE(store_->confirmed.empty());
    EXPECT_TRUE(manager.PendingProducts().contains(KeyOf("abc")));
}

TEST_F(Purchases, AReceiptThatDoesNotReadSendsNothing) {
    SignIn();
    IAPManager& manager = StartManager();
    engine::LogCapture log;
    engine::StoreProduct product{kPack, kPack, true, R"({"Store":"GooglePlay","Payload":"not json"})", "x"};
    // Pending leaves the purchase unconfirmed at the store.
    EXPECT_EQ(manager.ProcessPurchase(product), engine::PurchaseProcessingResult::Pending);
    // Each JSON layer parses this time, and reading stops only at the empty inner object.
    product.receipt = R"({"Payload":"{\"json\":\"{}\",\"signature\":\"s\"}"})";  // no orderId
    manager.ProcessPurchase(product);
    EXPECT_EQ(log.Count("does not read"), 2u);
    EXPECT_TRUE(manager.PendingProducts().empty());
    engine::Engine::TickUntil([] { return false; }, 0.2);
    EXPECT_TRUE(RequestsOf(46).empty());
}

TEST_F(Purchases, WithoutAnInitialisedStoreATapOnlyLogs) {
    store_->failInitialize = true;
    engine::LogCapture log;
    // The log capture is created before the start, since the failure is logged during it.
    IAPManager& manager = StartManager();
    EXPECT_TRUE(log.Contains("OnInitializeFailed InitializationFailureReason: PurchasingUnavailable"));
    manager.BuyProductID(kPack);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "BuyProductID FAIL. Not initialized."));
    manager.RestorePurchases();
    EXPECT_TRUE(log.Contains("RestorePurchases FAIL. Not initialized."));
}

TEST_F(Purchases, AnUnknownProductIsRefusedBeforeTheStore) {
    IAPManager& manager = StartManager();
    engine::LogCapture log;
    // FakeStore delivers whatever id it is handed, so refusing an unknown one is up to the
    // manager.
    manager.BuyProductID("zelk.unknown");
    EXPECT_TRUE(log.Contains("BuyProductID: FAIL. Not purchasing product"));
}

TEST_F(Purchases, TheProductSetListsTheFivePacksInEnumerationOrder) {
    IAPManager& manager = StartManager();
    ASSERT_TRUE(manager.ProductSet().has_value());
    const auto& set = manager.ProductSet()->iAPProductInfoSet;
    ASSERT_EQ(set.size(), 5u);
    // Position and enumeration value must agree, from 0 to 4, so reordering the packs breaks this
    // check.
    for (std::size_t i = 0; i < set.size(); ++i) EXPECT_EQ(static_cast<std::size_t>(set[i].productEnum), i);
    EXPECT_EQ(manager.Product(IAPManager::IAPProductEnums::pawcredit_300)->ProductID, kPack);
    EXPECT_EQ(store_->Products().size(), 5u);
}
