/*
 * Formats an int as text with comma-separated thousands.
 */
#include "foundation/IntegerExtension.hpp"

#include <cstdint>

std::string IntegerExtension::ToMoneyString(int value) {
    const bool negative = value < 0;
    // Widened before negating, because the magnitude of the lowest int, 2147483648, doesn't fit in
    // an int.
    uint64_t magnitude = negative ? static_cast<uint64_t>(-static_cast<int64_t>(value)) : static_cast<uint64_t>(value);
    const std::string digits = std::to_string(magnitude);
    std::string out;
    if (negative) {
        out += '-';
    }
    for (size_t i = 0; i < digits.size(); ++i) {
        // For 1234567 commas go before indexes 1 and 4, where 6 and 3 digits remain.
        if (i > 0 && (digits.size() - i) % 3 == 0) {
            out += ',';
        }
        out += digits[i];
    }
    return out;
}
