/*
 * Reads a store receipt that nests JSON text inside JSON strings, and hashes order identifiers.
 * The receipt's Payload string is parsed again as an object, and that object's json string once
 * more, so a receipt is returned only after three parses have succeeded. At each level a text that
 * is not an object throws, while a field that is missing or of another type falls back to an empty
 * string or zero; only a missing orderId is refused.
 */
#include "login/purchase/MarketPurchaseReceipt.hpp"

#include <stdexcept>

#include <nlohmann/json.hpp>

namespace Zelk::Login {
namespace {

nlohmann::json ParseObject(const std::string& text, const char* what) {
    // With exceptions off, malformed text gives a discarded value, so bad syntax and a non-object
    // such as [1] end in the same exception, which names `what` but quotes none of the text.
    nlohmann::json value = nlohmann::json::parse(text, nullptr, false);
    if (value.is_discarded() || !value.is_object()) throw std::invalid_argument(std::string(what) + " is not a JSON object");
    return value;
}

std::string Text(const nlohmann::json& object, const char* name) {
    const auto found = object.find(name);
    return found != object.end() && found->is_string() ? found->get<std::string>() : std::string();
}

template <class N>
N Number(const nlohmann::json& object, const char* name) {
    const auto found = object.find(name);
    // Only JSON integers count: 1.5 and "7" both give 0.
    return found != object.end() && found->is_number_integer() ? found->get<N>() : N{};
}

// The UTF-16 units of UTF-8 text (a malformed byte counts as one unit of its own value).
template <class F>
void ForEachUtf16Unit(const std::string& text, F&& unit) {
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        int extra = lead >= 0xF0 && lead < 0xF8 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
        // A sequence cut off by the end of the text is taken as a single byte, which keeps the
        // loop below from reading past the end.
        if (extra > 0 && i + static_cast<std::size_t>(extra) >= text.size()) extra = 0;
        uint32_t point = extra == 3 ? lead & 0x07 : extra == 2 ? lead & 0x0F : extra == 1 ? lead & 0x1F : lead;
        // Each following byte adds six bits: E2 82 AC goes 0x2, 0x82, 0x20AC.
        for (int k = 1; k <= extra; ++k) point = (point << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        i += 1 + static_cast<std::size_t>(extra);
        if (point > 0xFFFF) {
            // A point beyond 16 bits becomes a surrogate pair: U+1F600 leaves 0xF600, giving
            // 0xD83D and 0xDE00.
            point -= 0x10000;
            unit(static_cast<uint16_t>(0xD800 + (point >> 10)));
            unit(static_cast<uint16_t>(0xDC00 + (point & 0x3FF)));
        } else {
            unit(static_cast<uint16_t>(point));
        }
    }
}

}  // namespace

JsonData JsonData::FromJson(const std::string& json) {
    const nlohmann::json object = ParseObject(json, "the purchase data");
    JsonData data;
    data.orderId = Text(object, "orderId");
    if (object.find("orderId") == object.end()) throw std::invalid_argument("the purchase data has no orderId");
    data.packageName = Text(object, "packageName");
    data.productId = Text(object, "productId");
    data.purchaseTime = Number<int64_t>(object, "purchaseTime");
    data.purchaseState = Number<int32_t>(object, "purchaseState");
    data.purchaseToken = Text(object, "purchaseToken");
    return data;
}

PayloadData PayloadData::FromJson(const std::string& text) {
    const nlohmann::json object = ParseObject(text, "the receipt payload");
    PayloadData payload;
    payload.signature = Text(object, "signature");
    payload.json = Text(object, "json");
    payload.jsonData = JsonData::FromJson(payload.json);
    return payload;
}

MarketPurchaseReceipt MarketPurchaseReceipt::FromJson(const std::string& text) {
    const nlohmann::json object = ParseObject(text, "the receipt");
    MarketPurchaseReceipt receipt;
    receipt.Store = Text(object, "Store");
    receipt.TransactionID = Text(object, "TransactionID");
    receipt.Payload = Text(object, "Payload");
    receipt.payloadData = PayloadData::FromJson(receipt.Payload);
    return receipt;
}

int32_t GetReceiptHashCode(const std::string& orderId) {
    uint32_t hash = 0;
    // Unsigned arithmetic wraps by definition where signed overflow would be undefined. "AB" gives
    // 65 * 31 + 66 = 2081; a hash above 0x7FFFFFFF comes back negative.
    ForEachUtf16Unit(orderId, [&hash](uint16_t unit) { hash = hash * 31u + unit; });
    return static_cast<int32_t>(hash);
}

}  // namespace Zelk::Login
