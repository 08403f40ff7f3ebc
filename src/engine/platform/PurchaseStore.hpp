#pragma once
// The platform's purchase store for consumable products: initialise with product ids and a
// listener, start a purchase, keep a processed purchase pending until it is confirmed.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct StoreProduct {
    std::string id;
    std::string storeSpecificId;
    bool availableToPurchase = true;
    // Set while a purchase of the product is being delivered or is pending.
    std::string receipt;
    std::string transactionId;
};

enum class PurchaseProcessingResult { Complete, Pending };
enum class InitializationFailureReason { PurchasingUnavailable, NoProductsAvailable, AppNotKnown };
enum class PurchaseFailureReason {
    PurchasingUnavailable,
    ExistingPurchasePending,
    ProductUnavailable,
    SignatureInvalid,
    UserCancelled,
    PaymentDeclined,
    DuplicateTransaction,
    Unknown,
};

std::string_view InitializationFailureReasonName(InitializationFailureReason reason);
std::string_view PurchaseFailureReasonName(PurchaseFailureReason reason);

class IStoreListener {
public:
    virtual ~IStoreListener() = default;
    virtual void OnInitialized() = 0;
    virtual void OnInitializeFailed(InitializationFailureReason reason) = 0;
    virtual PurchaseProcessingResult ProcessPurchase(const StoreProduct& product) = 0;
    virtual void OnPurchaseFailed(const StoreProduct& product, PurchaseFailureReason reason) = 0;
};

class IPurchaseStore {
public:
    virtual ~IPurchaseStore() = default;
    // The listener must stay alive until DetachListener(listener) or a new Initialize.
    virtual void Initialize(const std::vector<std::string>& consumableProductIds, IStoreListener* listener) = 0;
    virtual void DetachListener(IStoreListener* listener) = 0;
    virtual bool IsInitialized() const = 0;
    virtual const std::vector<StoreProduct>& Products() const = 0;
    virtual const StoreProduct* FindProduct(const std::string& id) const = 0;
    virtual void InitiatePurchase(const std::string& productId) = 0;
    virtual void ConfirmPendingPurchase(const std::string& productId) = 0;
    virtual void RestoreTransactions(std::function<void(bool)> done) = 0;
};

// Local form: every product is available; a purchase completes at once with a generated receipt
// of the Google Play form ({"Store","TransactionID","Payload"} whose Payload holds {"json",
// "signature"} and whose json holds the order). A purchase the listener leaves pending stays
// pending until confirmed, and is delivered again at the next Initialize.
class LocalPurchaseStore final : public IPurchaseStore {
public:
    struct Options {
        std::string packageName = "com.quorlo.quellvorn";
        bool failInitialize = false;
    };
    explicit LocalPurchaseStore(Options options);

    void Initialize(const std::vector<std::string>& consumableProductIds, IStoreListener* listener) override;
    void DetachListener(IStoreListener* listener) override;
    bool IsInitialized() const override { return initialized_; }
    const std::vector<StoreProduct>& Products() const override { return products_; }
    const StoreProduct* FindProduct(const std::string& id) const override;
    void InitiatePurchase(const std::string& productId) override;
    void ConfirmPendingPurchase(const std::string& productId) override;
    void RestoreTransactions(std::function<void(bool)> done) override;

    const std::vector<StoreProduct>& Pending() const { return pending_; }
    // The receipt text the store makes for one order.
    static std::string MakeReceipt(const std::string& orderId, const std::string& packageName,
                                   const std::string& productId, long long purchaseTimeMs);

private:
    Options options_;
    IStoreListener* listener_ = nullptr;
    bool initialized_ = false;
    std::vector<StoreProduct> products_;
    std::vector<StoreProduct> pending_;
    int nextOrder_ = 1;
};

}  // namespace engine
