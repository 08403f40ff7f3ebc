#pragma once
// Number texts the developer tools write as the .NET runtime does: fixed decimals with halves
// rounded away from zero (fmt rounds them to even), and Int32 parsing of typed text.

#include <optional>
#include <string>
#include <string_view>

namespace Zelk::Tools {

// `value` with `decimals` digits after the point, halves away from zero ("0." and "0.0").
std::string FormatFixedAwayFromZero(double value, int decimals);

// The integer of `text` as Int32.Parse reads it: leading and trailing white space, an optional
// sign, decimal digits, within the 32-bit range; nothing otherwise.
std::optional<int> ParseInt32(std::string_view text);

}  // namespace Zelk::Tools
