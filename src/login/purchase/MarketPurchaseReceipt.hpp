#pragma once
// A store receipt as the purchase manager reads it: the receipt's JSON, whose Payload holds
// the purchase data ("json") and its signature, the purchase data holding the order.

#include <cstdint>
#include <string>

namespace Zelk::Login {

struct JsonData {
    std::string orderId;
    std::string packageName;
    std::string productId;
    int64_t purchaseTime = 0;
    int32_t purchaseState = 0;
    std::string purchaseToken;

    // Throws std::invalid_argument when `json` is not an object with an orderId.
    static JsonData FromJson(const std::string& json);
};

struct PayloadData {
    JsonData jsonData;
    std::string signature;
    std::string json;

    // Reads the payload, then its `json` into jsonData; throws std::invalid_argument when
    // either is not in that form.
    static PayloadData FromJson(const std::string& text);
};

struct MarketPurchaseReceipt {
    PayloadData payloadData;
    std::string Store;
    std::string TransactionID;
    std::string Payload;

    // Throws std::invalid_argument (naming no part of the receipt) when it is not in the form above.
    static MarketPurchaseReceipt FromJson(const std::string& text);
};

// The receipt key of an order identifier: h = h * 31 + u over its UTF-16 units, wrapping in
// 32 bits; 0 for an empty identifier.
int32_t GetReceiptHashCode(const std::string& orderId);

}  // namespace Zelk::Login
