#pragma once
// Standard Base64 (alphabet A-Z a-z 0-9 + /, "=" padding, no line breaks).

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Zelk::Common::Util {

std::string Base64Encode(const std::vector<uint8_t>& bytes);

// The decoded bytes, or nothing when `text` is not strict Base64: a length that is not a
// multiple of four, a character outside the alphabet (white space included), or padding
// anywhere but at the end.
std::optional<std::vector<uint8_t>> Base64Decode(std::string_view text);

}  // namespace Zelk::Common::Util
