#pragma once
// Conversions between server and client values.

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Math.hpp"

namespace Quorlo::Common::Extensions {

using UtcDateTime = std::chrono::sys_time<std::chrono::milliseconds>;

struct CommonDataExtensions {
    // Server units to client units in integer arithmetic, truncated toward zero
    // (-15000 gives -1).
    static int ToClientUnit(int value);

    // Each component divided by 10000 as a float.
    static engine::Vector3 ToClientUnit(engine::Vector3 value);

    // Milliseconds to seconds.
    static float ToSecond(int millisecond);

    // 1970-01-01 00:00:00 UTC plus `millisecond` milliseconds.
    static UtcDateTime ToDateTimeFromMillisecond(int64_t millisecond);

    // The decimal integer in `text` (white space around it and a sign allowed), or 0 when
    // it does not parse or lies outside the 32-bit range.
    static int ToInt(std::string_view text);

    // The same parse, telling a failure apart from 0.
    static std::optional<int32_t> TryParseInt(std::string_view text);

    // True when every bit set in `checkValue` is also set in `baseValue` (0 always passes).
    static bool CheckBit(int baseValue, int checkValue);

    // `text` repeated `repeatCount` times; empty for 0 or less.
    static std::string Repeat(std::string_view text, int repeatCount);

    // `input` with its first character lower-cased when it is an upper-case letter.
    static std::string ToLowerFirstChar(std::string_view input);
};

}  // namespace Quorlo::Common::Extensions
