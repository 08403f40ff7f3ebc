#pragma once
// Purchases of paw-credit packs in the platform's store. Each receipt the store delivers is
// sent to the game server (request 46) and kept pending at the store until the server answers:
// on acceptance (10128: new cash, receipt key) the purchase is confirmed, forgotten and the
// session's cash set; on rejection (20019: receipt key) it is confirmed. The client grants
// nothing itself. A receipt delivered before a player has signed in waits, and is sent once a
// session exists, so a paid purchase is never confirmed without being credited.
//
//   IAPManager::Instance()->MarketTypeInit();            // the start-up road; creates the manager
//   IAPManager::Instance()->BuyProductID(productId);     // a cash shop cell

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/PurchaseStore.hpp"
#include "foundation/IDataObserver.hpp"
#include "foundation/util/PersistentSingleton.hpp"
#include "login/purchase/IAPProductSet.hpp"
#include "network/codec/OrderedMap.hpp"
#include "network/records/common/Int64ResponseData.hpp"

namespace Zelk::Common::Data {
// The store in use; the client selects only GooglePlayStore and AppStore.
enum class MarketType : int32_t { GooglePlayStore = 0, OneStore = 1, AppStore = 2 };
}

class IAPManager : public Zelk::Common::Util::PersistentSingleton<IAPManager>,
                   public Quorlo::Common::IDataObserver<std::vector<Quorlo::Network::Data::Int64ResponseData>>,
                   public engine::IStoreListener {
public:
    using MarketType = Zelk::Common::Data::MarketType;
    using IAPProductEnums = Zelk::Common::DataSet::IAPProductEnums;
    using IAPProductInfo = Zelk::Common::DataSet::IAPProductInfo;

    // AppStore on an iPhone, GooglePlayStore on Android, unchanged elsewhere.
    void MarketTypeInit();
    MarketType GetMarketType() const { return marketType; }

    engine::Task<void> Start() override;
    void Update() override;
    void OnDestroy() override;

    void InitPurchasing();
    bool IsInitialized() const { return initialized_; }
    void BuyProductID(const std::string& productId);
    void RestorePurchases();

    // Store listener.
    void OnInitialized() override;
    void OnInitializeFailed(engine::InitializationFailureReason reason) override;
    engine::PurchaseProcessingResult ProcessPurchase(const engine::StoreProduct& product) override;
    void OnPurchaseFailed(const engine::StoreProduct& product, engine::PurchaseFailureReason reason) override;

    // Answers 10128 and 20019.
    void OnMessageReceived(int code, std::shared_ptr<std::vector<Quorlo::Network::Data::Int64ResponseData>> data) override;

    static int32_t GetReceiptHashCode(const std::string& value);

    const std::optional<Zelk::Common::DataSet::IAPProductSet>& ProductSet() const { return productSet; }
    // The product of a pack, or nothing when the set lacks it.
    const IAPProductInfo* Product(IAPProductEnums pack) const;
    // Purchases sent to the server (or waiting for a session) and not yet accepted.
    const Zelk::Network::OrderedMap<int32_t, engine::StoreProduct>& PendingProducts() const { return pendingProducts; }
    // Receipt bodies waiting for a signed-in player.
    std::size_t WaitingReceiptCount() const { return waitingReceipts_.size(); }

private:
    void SendReceipt(const std::string& body);
    void SendWaitingReceipts();

    bool initialized_ = false;
    Zelk::Network::OrderedMap<int32_t, engine::StoreProduct> pendingProducts;
    MarketType marketType = MarketType::GooglePlayStore;
    std::optional<Zelk::Common::DataSet::IAPProductSet> productSet;
    std::vector<std::string> waitingReceipts_;
    bool listening_ = false;
};
