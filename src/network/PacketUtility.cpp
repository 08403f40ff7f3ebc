/*
 * Turns a numeric code into its enumerator name for log lines. The name table of each family is
 * copied once into a vector sorted by value, and a lookup runs a binary search over three such
 * vectors in turn, taking the first hit.
 */
#include "network/PacketUtility.hpp"

#include <algorithm>
#include <iterator>
#include <vector>

using Zelk::Network::CodeName;

namespace {

// The array reference lets the compiler deduce N, so the copy covers the whole table, which itself
// may be declared in any order.
template <std::size_t N>
std::vector<CodeName> Ascending(const CodeName (&names)[N]) {
    std::vector<CodeName> sorted(std::begin(names), std::end(names));
    // Stable, so of two names of one value the one declared first is found.
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const CodeName& a, const CodeName& b) { return a.value < b.value; });
    return sorted;
}

// Works only on a family sorted by value. The result points into that family's storage, so it
// lives as long as the vector behind the span.
const CodeName* Find(std::span<const CodeName> family, int32_t code) {
    auto it = std::lower_bound(family.begin(), family.end(), code,
                               [](const CodeName& entry, int32_t v) { return entry.value < v; });
    // The search stops at the first value not below the code, which may be a larger one: among 1,
    // 3, 7 a search for 5 stops at 7, and the comparison turns that into null.
    return it != family.end() && it->value == code ? &*it : nullptr;
}

std::string NameOrNotFound(int32_t code, std::span<const CodeName> a, std::span<const CodeName> b,
                           std::span<const CodeName> c) {
    // The order of the arguments decides which name wins when two families use the same number.
    for (auto family : {a, b, c}) {
        if (const CodeName* entry = Find(family, code)) return std::string(entry->name);
    }
    return "해당하는 코드가 없습니다. (" + std::to_string(code) + ")";
}

}  // namespace

std::span<const CodeName> PacketUtility::QuorloRequestCodes() {
    // Initialised on the first call, once even if several threads arrive together, and unchanged
    // afterwards, so the returned span stays valid.
    static const std::vector<CodeName> values = Ascending(Zelk::Network::kQuorloRequestCodeNames);
    return values;
}
std::span<const CodeName> PacketUtility::QuorloResponseCodes() {
    static const std::vector<CodeName> values = Ascending(Zelk::Network::kQuorloResponseCodeNames);
    return values;
}
std::span<const CodeName> PacketUtility::RpgRequestCodes() {
    static const std::vector<CodeName> values = Ascending(Zelk::Network::kRPGRequestCodeNames);
    return values;
}
std::span<const CodeName> PacketUtility::RpgResponseCodes() {
    static const std::vector<CodeName> values = Ascending(Zelk::Network::kRPGResponseCodeNames);
    return values;
}
std::span<const CodeName> PacketUtility::ZelkRequestCodes() {
    static const std::vector<CodeName> values = Ascending(Zelk::Network::kZelkRequestCodeNames);
    return values;
}
std::span<const CodeName> PacketUtility::ZelkResponseCode() {
    static const std::vector<CodeName> values = Ascending(Zelk::Network::kZelkResponseCodeNames);
    return values;
}

std::string PacketUtility::ToStringFromRequestCode(int32_t requestCode) {
    return NameOrNotFound(requestCode, QuorloRequestCodes(), RpgRequestCodes(), ZelkRequestCodes());
}

std::string PacketUtility::ToStringFromResponseCode(int32_t responseCode) {
    return NameOrNotFound(responseCode, QuorloResponseCodes(), RpgResponseCodes(), ZelkResponseCode());
}
