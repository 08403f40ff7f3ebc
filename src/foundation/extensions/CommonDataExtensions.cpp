/*
 * Converts numbers, times and short texts without keeping any state. Integer parsing has one
 * implementation, TryParseInt, and ToInt only replaces its failure with 0.
 */
#include "foundation/extensions/CommonDataExtensions.hpp"

#include <limits>

namespace Quorlo::Common::Extensions {

namespace {

bool IsWhite(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

}  // namespace

// Drops the fraction that the vector overload keeps: 15000 gives 1 here and 1.5 there.
int CommonDataExtensions::ToClientUnit(int value) {
    return value / 10000;
}

engine::Vector3 CommonDataExtensions::ToClientUnit(engine::Vector3 value) {
    return value / 10000.0f;
}

float CommonDataExtensions::ToSecond(int millisecond) {
    return static_cast<float>(millisecond * 0.001);
}

UtcDateTime CommonDataExtensions::ToDateTimeFromMillisecond(int64_t millisecond) {
    return UtcDateTime{std::chrono::milliseconds{millisecond}};
}

std::optional<int32_t> CommonDataExtensions::TryParseInt(std::string_view text) {
    size_t begin = 0;
    size_t end = text.size();
    while (begin < end && IsWhite(text[begin])) ++begin;
    while (end > begin && IsWhite(text[end - 1])) --end;
    if (begin == end) {
        return std::nullopt;
    }
    bool negative = false;
    // One sign at most is consumed; a second one fails the digit test below, and a sign alone is
    // caught by the next emptiness check.
    if (text[begin] == '+' || text[begin] == '-') {
        negative = text[begin] == '-';
        ++begin;
    }
    if (begin == end) {
        return std::nullopt;
    }
    int64_t value = 0;
    for (size_t i = begin; i < end; ++i) {
        const char c = text[i];
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        value = value * 10 + (c - '0');
        // The limit is 2147483648, one above the int32_t maximum, so that the magnitude of the
        // minimum gets through. Leaving here also keeps the 64-bit value from overflowing on long
        // digit strings.
        if (value > int64_t{std::numeric_limits<int32_t>::max()} + 1) {
            return std::nullopt;
        }
    }
    if (negative) {
        value = -value;
    }
    // Settles the one value the loop let through: "-2147483648" is accepted, "2147483648" is not.
    if (value > std::numeric_limits<int32_t>::max() || value < std::numeric_limits<int32_t>::min()) {
        return std::nullopt;
    }
    return static_cast<int32_t>(value);
}

int CommonDataExtensions::ToInt(std::string_view text) {
    return TryParseInt(text).value_or(0);
}

bool CommonDataExtensions::CheckBit(int baseValue, int checkValue) {
    // With baseValue 6, a checkValue of 2 passes, but 3 fails because 6 & 3 is 2.
    return (baseValue & checkValue) == checkValue;
}

std::string CommonDataExtensions::Repeat(std::string_view text, int repeatCount) {
    std::string out;
    // Must precede the cast to size_t, which would turn a negative count into a huge reservation.
    if (repeatCount <= 0) {
        return out;
    }
    out.reserve(text.size() * static_cast<size_t>(repeatCount));
    for (int i = 0; i < repeatCount; ++i) {
        out.append(text);
    }
    return out;
}

std::string CommonDataExtensions::ToLowerFirstChar(std::string_view input) {
    std::string out(input);
    if (!out.empty() && out[0] >= 'A' && out[0] <= 'Z') {
        out[0] = static_cast<char>(out[0] - 'A' + 'a');
    }
    return out;
}

}  // namespace Quorlo::Common::Extensions
