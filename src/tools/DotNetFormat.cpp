/*
 * Two independent helpers for number text: one rounds a double through a decimal string before
 * printing it, the other parses a signed 32-bit integer and returns nothing for bad input.
 */
#include "tools/DotNetFormat.hpp"

#include <cmath>
#include <cstdint>

#include <fmt/format.h>

namespace Zelk::Tools {

std::string FormatFixedAwayFromZero(double value, int decimals) {
    if (!std::isfinite(value)) return fmt::format("{}", value);
    const double scale = std::pow(10.0, decimals);
    // The digits as printed to 15 significant places decide the half, as the runtime's
    // formatting does, so 0.125 and 2.675 both count as halves.
    const double scaled = std::stod(fmt::format("{:.15g}", value * scale));
    // std::round takes halves away from zero: 2.675 with two decimals arrives as 267.5, becomes
    // 268 and prints as 2.68.
    double rounded = std::round(scaled);
    // Negative zero equals 0, so this assignment drops its sign: -0.04 with one decimal prints as
    // 0.0.
    if (rounded == 0) rounded = 0;  // no "-0"
    return fmt::format("{:.{}f}", rounded / scale, decimals);
}

namespace {

bool IsWhite(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

}  // namespace

std::optional<int> ParseInt32(std::string_view text) {
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && IsWhite(text[begin])) ++begin;
    while (end > begin && IsWhite(text[end - 1])) --end;
    bool negative = false;
    if (begin < end && (text[begin] == '+' || text[begin] == '-')) {
        negative = text[begin] == '-';
        ++begin;
    }
    // Empty text, blank text and a lone sign all end here.
    if (begin == end) return std::nullopt;
    std::int64_t magnitude = 0;
    for (std::size_t i = begin; i < end; ++i) {
        const char c = text[i];
        if (c < '0' || c > '9') return std::nullopt;
        magnitude = magnitude * 10 + (c - '0');
        // Checking after each digit keeps the 64-bit total from overflowing on long input. The
        // limit is one above the largest int so that -2147483648 can pass.
        if (magnitude > 2147483648LL) return std::nullopt;
    }
    const std::int64_t value = negative ? -magnitude : magnitude;
    // Rejects 2147483648 without a minus, which the loop let through.
    if (value > 2147483647LL) return std::nullopt;
    return static_cast<int>(value);
}

}  // namespace Zelk::Tools
