#pragma once
// Integers read from JSON written by someone else (server tables, cache and user-data
// files). The JSON library's own get<int>() converts a floating-point number with a cast,
// which for a value outside the integer's range (1e300) is undefined behaviour; here such
// a value, like an integer that does not fit, is a read error.
//
//   const int32_t id = Quorlo::Common::JsonInteger<int32_t>(json.at("id"));   // throws on 1e300

#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>
#include <type_traits>

#include <nlohmann/json.hpp>

namespace Quorlo::Common {

// The JSON value as an integer of type I: an integer in range, a finite floating-point
// number in range (truncated toward zero, as the library does), or a boolean (0 or 1).
// Anything else throws std::out_of_range (a number out of range) or std::invalid_argument.
template <class I, class BasicJson>
I JsonInteger(const BasicJson& json) {
    static_assert(std::is_integral_v<I>, "an integer type");
    using Limits = std::numeric_limits<I>;
    if (json.is_number_unsigned()) {
        const auto v = json.template get<uint64_t>();
        if (v > static_cast<uint64_t>(Limits::max())) throw std::out_of_range("number " + std::to_string(v) + " out of range");
        return static_cast<I>(v);
    }
    if (json.is_number_integer()) {
        const auto v = json.template get<int64_t>();
        if constexpr (std::is_unsigned_v<I>) {
            if (v < 0 || static_cast<uint64_t>(v) > static_cast<uint64_t>(Limits::max())) {
                throw std::out_of_range("number " + std::to_string(v) + " out of range");
            }
        } else {
            if (v < static_cast<int64_t>(Limits::min()) || v > static_cast<int64_t>(Limits::max())) {
                throw std::out_of_range("number " + std::to_string(v) + " out of range");
            }
        }
        return static_cast<I>(v);
    }
    if (json.is_number_float()) {
        const double v = json.template get<double>();
        // Bounds as exact powers of two: [min, max + 1) holds every double that truncates into I.
        const double low = static_cast<double>(Limits::min());
        const double high = std::ldexp(1.0, Limits::digits);
        if (!(v > low - 1.0 && v < high)) throw std::out_of_range("number " + json.dump() + " out of range");
        return static_cast<I>(v);
    }
    if (json.is_boolean()) return static_cast<I>(json.template get<bool>() ? 1 : 0);
    throw std::invalid_argument(std::string("expected a number, got ") + json.type_name());
}

// An enumeration with an integral base read as JsonInteger of that base.
template <class E, class BasicJson>
E JsonEnum(const BasicJson& json) {
    static_assert(std::is_enum_v<E>, "an enumeration");
    return static_cast<E>(JsonInteger<std::underlying_type_t<E>>(json));
}

}  // namespace Quorlo::Common
