#include "engine/platform/PurchaseStore.hpp"

#include <nlohmann/json.hpp>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <chrono>
#include <random>
#include <utility>

namespace engine {

std::string_view InitializationFailureReasonName(InitializationFailureReason reason) {
    switch (reason) {
        case InitializationFailureReason::PurchasingUnavailable: return "PurchasingUnavailable";
        case InitializationFailureReason::NoProductsAvailable: return "NoProductsAvailable";
        case InitializationFailureReason::AppNotKnown: return "AppNotKnown";
    }
    return "PurchasingUnavailable";
}

std::string_view PurchaseFailureReasonName(PurchaseFailureReason reason) {
    switch (reason) {
        case PurchaseFailureReason::PurchasingUnavailable: return "PurchasingUnavailable";
        case PurchaseFailureReason::ExistingPurchasePending: return "ExistingPurchasePending";
        case PurchaseFailureReason::ProductUnavailable: return "ProductUnavailable";
        case PurchaseFailureReason::SignatureInvalid: return "SignatureInvalid";
        case PurchaseFailureReason::UserCancelled: return "UserCancelled";
        case PurchaseFailureReason::PaymentDeclined: return "PaymentDeclined";
        case PurchaseFailureReason::DuplicateTransaction: return "DuplicateTransaction";
        case PurchaseFailureReason::Unknown: return "Unknown";
    }
    return "Unknown";
}

LocalPurchaseStore::LocalPurchaseStore(Options options) : options_(std::move(options)) {}

void LocalPurchaseStore::Initialize(const std::vector<std::string>& consumableProductIds, IStoreListener* listener) {
    listener_ = listener;
    if (options_.failInitialize || consumableProductIds.empty()) {
        initialized_ = false;
        if (listener_)
            listener_->OnInitializeFailed(options_.failInitialize ? InitializationFailureReason::PurchasingUnavailable
                                                                  : InitializationFailureReason::NoProductsAvailable);
        return;
    }
    products_.clear();
    for (const auto& id : consumableProductIds) {
        if (FindProduct(id)) continue;
        products_.push_back(StoreProduct{id, id, true, {}, {}});
    }
    initialized_ = true;
    if (listener_) listener_->OnInitialized();
    // Purchases never confirmed are delivered again, as a real store does after a restart.
    auto unconfirmed = std::move(pending_);
    pending_.clear();
    for (auto& product : unconfirmed) {
        if (!listener_ || listener_->ProcessPurchase(product) == PurchaseProcessingResult::Pending)
            pending_.push_back(std::move(product));
    }
}

void LocalPurchaseStore::DetachListener(IStoreListener* listener) {
    if (listener_ == listener) listener_ = nullptr;
}

const StoreProduct* LocalPurchaseStore::FindProduct(const std::string& id) const {
    auto it = std::find_if(products_.begin(), products_.end(), [&](const StoreProduct& p) { return p.id == id; });
    return it == products_.end() ? nullptr : &*it;
}

std::string LocalPurchaseStore::MakeReceipt(const std::string& orderId, const std::string& packageName,
                                            const std::string& productId, long long purchaseTimeMs) {
    nlohmann::ordered_json order;
    order["orderId"] = orderId;
    order["packageName"] = packageName;
    order["productId"] = productId;
    order["purchaseTime"] = purchaseTimeMs;
    order["purchaseState"] = 0;
    order["purchaseToken"] = "local-token-" + orderId;
    nlohmann::ordered_json payload;
    payload["json"] = order.dump();
    payload["signature"] = "local-signature-" + orderId;
    nlohmann::ordered_json receipt;
    receipt["Store"] = "GooglePlay";
    receipt["TransactionID"] = orderId;
    receipt["Payload"] = payload.dump();
    return receipt.dump();
}

void LocalPurchaseStore::InitiatePurchase(const std::string& productId) {
    const StoreProduct* found = FindProduct(productId);
    StoreProduct product = found ? *found : StoreProduct{productId, productId, false, {}, {}};
    if (!initialized_) {
        if (listener_) listener_->OnPurchaseFailed(product, PurchaseFailureReason::PurchasingUnavailable);
        return;
    }
    if (!found) {
        if (listener_) listener_->OnPurchaseFailed(product, PurchaseFailureReason::ProductUnavailable);
        return;
    }
    bool alreadyPending = std::any_of(pending_.begin(), pending_.end(), [&](const StoreProduct& p) { return p.id == productId; });
    if (alreadyPending) {
        if (listener_) listener_->OnPurchaseFailed(product, PurchaseFailureReason::ExistingPurchasePending);
        return;
    }
    static std::mt19937 random{std::random_device{}()};
    std::string orderId = "GPA.LOCAL-" + std::to_string(random() % 10000) + "-" + std::to_string(nextOrder_++);
    long long now = std::chrono::duration_cast<std::chrono::milliseconds>(
                        std::chrono::system_clock::now().time_since_epoch()).count();
    product.transactionId = orderId;
    product.receipt = MakeReceipt(orderId, options_.packageName, productId, now);
    spdlog::info("Local store: purchase of {} delivered", productId);
    if (!listener_ || listener_->ProcessPurchase(product) == PurchaseProcessingResult::Pending)
        pending_.push_back(std::move(product));
}

void LocalPurchaseStore::ConfirmPendingPurchase(const std::string& productId) {
    auto it = std::find_if(pending_.begin(), pending_.end(), [&](const StoreProduct& p) { return p.id == productId; });
    if (it == pending_.end()) return;
    spdlog::info("Local store: purchase of {} confirmed", productId);
    pending_.erase(it);
}

void LocalPurchaseStore::RestoreTransactions(std::function<void(bool)> done) {
    if (done) done(initialized_);
}

}  // namespace engine
