/*
 * Carries a store purchase from the buy button to the server's answer. Start loads the product set
 * and opens the store with its ids; the store then calls back through the listener methods.
 * ProcessPurchase records each delivered product under a hash of its order id and sends the
 * receipt, or queues it until Update sees a session. OnMessageReceived matches the server's answer
 * to that hash and confirms the purchase at the store. The hash must therefore be the same on both
 * sides.
 */
#include "login/purchase/IAPManager.hpp"

#include <spdlog/spdlog.h>

#include <exception>

#include "engine/platform/PlatformServices.hpp"
#include "foundation/DataNotificationManager.hpp"
#include "login/purchase/MarketPurchaseReceipt.hpp"
#include "login/session/SessionManager.hpp"
#include "network/QuorloRequestCode.hpp"
#include "network/QuorloResponseCode.hpp"
#include "network/SocketManager.hpp"

namespace {

constexpr int kAccepted = static_cast<int>(QuorloResponseCode::RESPONSE_CODE_COMMON_INAPP_SUCCESS);
constexpr int kRejected = static_cast<int>(QuorloResponseCode::RESPONSE_CODE_ERROR_INAPP_FAIL);

using Hub = Quorlo::Common::DataNotificationManager<std::vector<Quorlo::Network::Data::Int64ResponseData>>;

bool SessionExists() {
    auto* session = SessionManager::Instance();
    return session != nullptr && session->Session() != nullptr;
}

}  // namespace

// Other platforms fall to the default branch and keep the member's initial value, GooglePlayStore.
void IAPManager::MarketTypeInit() {
    switch (engine::PlatformServices::DeviceInfo().Platform()) {
        case engine::RuntimePlatform::IPhone: marketType = MarketType::AppStore; break;
        case engine::RuntimePlatform::Android: marketType = MarketType::GooglePlayStore; break;
        default: break;
    }
}

engine::Task<void> IAPManager::Start() {
    if (auto* hub = Hub::GetInstance()) {
        hub->AddObserver(kAccepted, this);
        hub->AddObserver(kRejected, this);
    }
    // The set must be loaded before InitPurchasing, which takes the store's product ids from it.
    // If loading fails, the store is initialized with an empty id list.
    productSet = Zelk::Common::DataSet::IAPProductSet::Load();
    if (!initialized_) InitPurchasing();
    return {};
}

void IAPManager::Update() {
    // The session is polled each frame while receipts wait; with an empty queue this costs a
    // single test.
    if (!waitingReceipts_.empty() && SessionExists()) SendWaitingReceipts();
}

void IAPManager::OnDestroy() {
    PersistentSingleton<IAPManager>::OnDestroy();
    if (auto* hub = Hub::GetInstance()) {
        hub->RemoveObserver(kAccepted, this);
        hub->RemoveObserver(kRejected, this);
    }
    // Detaching is tied to listening_ and not to initialized_, because the store holds this
    // listener from the moment Initialize is called, even if it never reports success.
    if (listening_) engine::PlatformServices::PurchaseStore().DetachListener(this);
    listening_ = false;
}

void IAPManager::InitPurchasing() {
    if (IsInitialized()) return;
    std::vector<std::string> ids;
    if (productSet) {
        for (const auto& product : productSet->iAPProductInfoSet) ids.push_back(product.ProductID);
    }
    // Set before the call, so that OnDestroy detaches the listener whatever the outcome of
    // Initialize.
    listening_ = true;
    engine::PlatformServices::PurchaseStore().Initialize(ids, this);
}

void IAPManager::OnInitialized() { initialized_ = true; }

void IAPManager::OnInitializeFailed(engine::InitializationFailureReason reason) {
    spdlog::error("OnInitializeFailed InitializationFailureReason: {}", engine::InitializationFailureReasonName(reason));
}

// Only starts the purchase. The result comes later through ProcessPurchase or OnPurchaseFailed,
// and a refusal here is just logged, so the caller learns nothing of it.
void IAPManager::BuyProductID(const std::string& productId) {
    if (!IsInitialized()) {
        spdlog::error("BuyProductID FAIL. Not initialized.");
        return;
    }
    engine::IPurchaseStore& store = engine::PlatformServices::PurchaseStore();
    const engine::StoreProduct* product = store.FindProduct(productId);
    if (product == nullptr || !product->availableToPurchase) {
        spdlog::error("BuyProductID: FAIL. Not purchasing product, either is not found or is not available for purchase");
        return;
    }
    store.InitiatePurchase(productId);
}

void IAPManager::RestorePurchases() {
    if (!IsInitialized()) {
        spdlog::error("RestorePurchases FAIL. Not initialized.");
        return;
    }
    const engine::RuntimePlatform platform = engine::PlatformServices::DeviceInfo().Platform();
    // Only the Apple platforms restore here. The callback's result is logged and changes no state.
    if (platform == engine::RuntimePlatform::IPhone || platform == engine::RuntimePlatform::OSX) {
        engine::PlatformServices::PurchaseStore().RestoreTransactions([](bool result) {
            spdlog::info("RestorePurchases continuing: {}. If no further messages, no purchases available to restore.",
                         result ? "True" : "False");
        });
        return;
    }
    spdlog::info("RestorePurchases FAIL. Not supported on this platform. Current = {}", engine::RuntimePlatformName(platform));
}

engine::PurchaseProcessingResult IAPManager::ProcessPurchase(const engine::StoreProduct& product) {
    try {
        const auto receipt = Zelk::Login::MarketPurchaseReceipt::FromJson(product.receipt);
        const int32_t key = GetReceiptHashCode(receipt.payloadData.jsonData.orderId);
        // Recorded before sending, so the answer can find the product. A second delivery of the
        // same order has the same key and replaces the entry instead of adding another.
        pendingProducts.insert_or_assign(key, product);
        // The server gets the receipt's JSON text, a line break and the signature, in that order.
        // The JSON goes out as the string held in the receipt and is not written anew from parsed
        // fields.
        std::string body = receipt.payloadData.json + "\n" + receipt.payloadData.signature;
        if (SessionExists()) {
            SendReceipt(body);
        } else {
            // Credited only to a signed-in player: the receipt waits for the session.
            waitingReceipts_.push_back(std::move(body));
        }
    } catch (const std::exception& error) {
        // The message names the part that does not read, never the receipt's content.
        spdlog::error("a store receipt of {} does not read: {}", product.id, error.what());
    }
    // Pending is returned on every path, even after an unreadable receipt or a failed send, so the
    // store keeps the purchase open until ConfirmPendingPurchase is called. Returning a completed
    // result here would close a paid purchase before the server had credited it.
    return engine::PurchaseProcessingResult::Pending;
}

void IAPManager::SendReceipt(const std::string& body) {
    SocketManager* socket = SocketManager::Instance();
    // Throws so that both callers, which catch it, can log the failure; neither lets it travel
    // further.
    if (socket == nullptr) throw std::runtime_error("no connection to send the receipt on");
    socket->Request(QuorloRequestCode::REQUEST_CODE_INAPP, std::string_view(body));
}

void IAPManager::SendWaitingReceipts() {
    // The queue is emptied before sending, so each receipt is tried once and a failure is not
    // repeated every frame. The clear is needed because a moved-from vector has no guaranteed
    // content. The try stands inside the loop so that one failure does not hold back the rest.
    auto waiting = std::move(waitingReceipts_);
    waitingReceipts_.clear();
    for (const auto& body : waiting) {
        try {
            SendReceipt(body);
        } catch (const std::exception& error) {
            // The purchase stays pending at the store, which delivers it again at the next start.
            spdlog::error("a waiting receipt could not be sent: {}", error.what());
        }
    }
}

void IAPManager::OnPurchaseFailed(const engine::StoreProduct& product, engine::PurchaseFailureReason reason) {
    spdlog::error("OnPurchaseFailed: FAIL. Product: '{}', PurchaseFailureReason: {}", product.storeSpecificId,
                  engine::PurchaseFailureReasonName(reason));
}

void IAPManager::OnMessageReceived(int code, std::shared_ptr<std::vector<Quorlo::Network::Data::Int64ResponseData>> data) {
    if (code != kAccepted && code != kRejected) return;
    if (!data) {
        spdlog::warn("purchase answer {} without its list; ignored", code);
        return;
    }
    engine::IPurchaseStore& store = engine::PlatformServices::PurchaseStore();
    if (code == kAccepted) {
        // An acceptance carries the new cash first and the echoed key second. With fewer values
        // nothing is confirmed, and the purchase stays pending.
        if (data->size() < 2) {
            spdlog::warn("purchase acceptance with {} values, two expected; ignored", data->size());
            return;
        }
        const int64_t echoed = (*data)[1].value;
        std::vector<int32_t> keys;
        // The keys are copied first because the loop below erases from the map, which must not
        // happen while iterating over it.
        for (const auto& [key, product] : pendingProducts) keys.push_back(key);
        for (const int32_t key : keys) {
            // The key is widened with its sign before comparing, so key -5 matches an echoed -5.
            // An echo that matches no entry confirms nothing and leaves the cash alone.
            if (static_cast<int64_t>(key) != echoed) continue;
            // Confirm before erasing, since the product id is read from the entry that the next
            // line removes.
            store.ConfirmPendingPurchase(pendingProducts.find(key)->second.id);
            pendingProducts.erase(key);
            if (auto* session = SessionManager::Instance()) {
                // Sets the cash to the server's total instead of adding the pack's amount, so the
                // client does no sum of its own.
                session->UpdateCash(static_cast<int32_t>(static_cast<uint64_t>((*data)[0].value) & 0xFFFFFFFFu));
            }
        }
        return;
    }
    if (data->empty()) return;
    // A rejection carries the key as its first value. Only the low 32 bits are kept, so 4294967291
    // and -5 both give key -5.
    const auto key = static_cast<int32_t>(static_cast<uint64_t>((*data)[0].value) & 0xFFFFFFFFu);
    if (const auto found = pendingProducts.find(key); found != pendingProducts.end()) {
        store.ConfirmPendingPurchase(found->second.id);
    }
}

int32_t IAPManager::GetReceiptHashCode(const std::string& value) { return Zelk::Login::GetReceiptHashCode(value); }

const IAPManager::IAPProductInfo* IAPManager::Product(IAPProductEnums pack) const {
    if (!productSet) return nullptr;
    // The enum value is the position in the set. A negative value becomes a huge unsigned index,
    // so the single range test below rejects it too. The returned pointer refers into productSet
    // and must not be kept across a reload.
    const auto index = static_cast<std::size_t>(pack);
    return index < productSet->iAPProductInfoSet.size() ? &productSet->iAPProductInfoSet[index] : nullptr;
}
