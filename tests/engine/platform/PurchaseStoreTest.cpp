/*
 * Checks the local purchase store through a listener that records each callback. Initialize ties a
 * product list to a listener, and InitiatePurchase then reports either a processed product or a
 * failure. The listener's answer decides what follows: Complete finishes the purchase, while
 * Pending keeps it in the store until ConfirmPendingPurchase. A purchase still pending is handed
 * over again at the next Initialize.
 */
#include "engine/platform/PurchaseStore.hpp"

#include <nlohmann/json.hpp>
#include <gtest/gtest.h>

namespace engine {
namespace {

// Keeps what the store reports, for the tests to compare. Set "answer" before a purchase is
// delivered, since ProcessPurchase returns it to the store on the spot.
struct RecordingListener : IStoreListener {
    PurchaseProcessingResult answer = PurchaseProcessingResult::Pending;
    int initialized = 0;
    std::vector<InitializationFailureReason> initFailures;
    std::vector<StoreProduct> processed;
    std::vector<std::pair<std::string, PurchaseFailureReason>> failures;

    void OnInitialized() override { ++initialized; }
    void OnInitializeFailed(InitializationFailureReason reason) override { initFailures.push_back(reason); }
    PurchaseProcessingResult ProcessPurchase(const StoreProduct& product) override {
        processed.push_back(product);
        return answer;
    }
    void OnPurchaseFailed(const StoreProduct& product, PurchaseFailureReason reason) override {
        failures.emplace_back(product.id, reason);
    }
};

const std::vector<std::string> kProducts{"pawcredit_10000", "pawcredit_3000", "pawcredit_1000", "pawcredit_300", "pawcredit_50"};

TEST(PurchaseStore, ReceiptHasThreeNestedJsonLevels) {
    auto receipt = nlohmann::json::parse(LocalPurchaseStore::MakeReceipt("GPA.1", "com.quorlo.quellvorn", "pawcredit_50", 1700000000000));
    EXPECT_EQ(receipt["Store"], "GooglePlay");
    EXPECT_EQ(receipt["TransactionID"], "GPA.1");
    // Payload is a string that holds JSON, and its "json" field is again such a string, so each
    // level has to be parsed on its own.
    auto payload = nlohmann::json::parse(receipt["Payload"].get<std::string>());
    EXPECT_TRUE(payload["signature"].is_string());
    auto order = nlohmann::json::parse(payload["json"].get<std::string>());
    EXPECT_EQ(order["orderId"], "GPA.1");
    EXPECT_EQ(order["packageName"], "com.quorlo.quellvorn");
    EXPECT_EQ(order["productId"], "pawcredit_50");
    EXPECT_EQ(order["purchaseTime"], 1700000000000LL);
    EXPECT_EQ(order["purchaseState"], 0);
    EXPECT_TRUE(order["purchaseToken"].is_string());
}

TEST(PurchaseStore, PendingPurchaseStaysUntilConfirmedAndIsDeliveredAgainAfterRestart) {
    LocalPurchaseStore store({});
    RecordingListener listener;
    store.Initialize(kProducts, &listener);
    ASSERT_EQ(listener.initialized, 1);
    ASSERT_TRUE(store.IsInitialized());
    EXPECT_EQ(store.Products().size(), 5u);

    store.InitiatePurchase("pawcredit_300");
    ASSERT_EQ(listener.processed.size(), 1u);
    // This refers into the listener's vector and would dangle if that vector grew. It stays valid
    // here because the second purchase fails instead of being processed, and the restart reports
    // to another listener.
    const StoreProduct& delivered = listener.processed[0];
    EXPECT_EQ(delivered.id, "pawcredit_300");
    auto order = nlohmann::json::parse(nlohmann::json::parse(
        nlohmann::json::parse(delivered.receipt)["Payload"].get<std::string>())["json"].get<std::string>());
    EXPECT_EQ(order["orderId"], delivered.transactionId);
    ASSERT_EQ(store.Pending().size(), 1u);

    // The same product cannot be bought again while its first purchase waits for confirmation.
    store.InitiatePurchase("pawcredit_300");
    ASSERT_EQ(listener.failures.size(), 1u);
    EXPECT_EQ(listener.failures[0].second, PurchaseFailureReason::ExistingPurchasePending);

    // A restart before the confirmation hands the same purchase over again.
    RecordingListener next;
    next.answer = PurchaseProcessingResult::Pending;
    // A second Initialize on the same store plays the part of the restart. The transaction id must
    // be the old one, so that a redelivery can be told from a new purchase.
    store.Initialize(kProducts, &next);
    ASSERT_EQ(next.processed.size(), 1u);
    EXPECT_EQ(next.processed[0].transactionId, delivered.transactionId);
    EXPECT_EQ(store.Pending().size(), 1u);

    store.ConfirmPendingPurchase("pawcredit_300");
    EXPECT_TRUE(store.Pending().empty());
    RecordingListener third;
    // Once confirmed, the purchase is gone for good: a further start delivers nothing.
    store.Initialize(kProducts, &third);
    EXPECT_TRUE(third.processed.empty());
}

TEST(PurchaseStore, CompletedPurchaseIsNotKept) {
    LocalPurchaseStore store({});
    RecordingListener listener;
    listener.answer = PurchaseProcessingResult::Complete;
    store.Initialize(kProducts, &listener);
    store.InitiatePurchase("pawcredit_50");
    // Complete leaves nothing pending, so the same product can be bought again at once, and it
    // gets a transaction id of its own.
    store.InitiatePurchase("pawcredit_50");
    EXPECT_EQ(listener.processed.size(), 2u);
    EXPECT_NE(listener.processed[0].transactionId, listener.processed[1].transactionId);
    EXPECT_TRUE(store.Pending().empty());
}

TEST(PurchaseStore, FailuresAreReportedToTheListener) {
    // The second option makes the store unavailable. Initialize then reports a failure, and a
    // later purchase attempt fails for the same reason instead of being ignored.
    LocalPurchaseStore failing({"com.quorlo.quellvorn", true});
    RecordingListener listener;
    failing.Initialize(kProducts, &listener);
    EXPECT_EQ(listener.initFailures, std::vector<InitializationFailureReason>{InitializationFailureReason::PurchasingUnavailable});
    failing.InitiatePurchase("pawcredit_50");
    ASSERT_EQ(listener.failures.size(), 1u);
    EXPECT_EQ(listener.failures[0].second, PurchaseFailureReason::PurchasingUnavailable);

    LocalPurchaseStore store({});
    RecordingListener other;
    store.Initialize(kProducts, &other);
    // This id is not in the list given to Initialize, so the failure names the requested id and
    // says that the product is unavailable.
    store.InitiatePurchase("test01");
    ASSERT_EQ(other.failures.size(), 1u);
    EXPECT_EQ(other.failures[0], std::make_pair(std::string("test01"), PurchaseFailureReason::ProductUnavailable));
    EXPECT_EQ(PurchaseFailureReasonName(PurchaseFailureReason::ProductUnavailable), "ProductUnavailable");
}

TEST(PurchaseStore, DetachedListenerIsNotCalledAndThePurchaseStaysPending) {
    LocalPurchaseStore store({});
    RecordingListener listener;
    store.Initialize(kProducts, &listener);
    store.DetachListener(&listener);
    // With the listener detached nobody can answer Complete, so the store keeps the purchase as
    // pending instead of losing it.
    store.InitiatePurchase("pawcredit_1000");
    EXPECT_TRUE(listener.processed.empty());
    EXPECT_EQ(store.Pending().size(), 1u);
}

}  // namespace
}  // namespace engine
