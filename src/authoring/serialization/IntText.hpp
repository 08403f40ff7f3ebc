#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace ZelkEditor::Serialization {

// A decimal 32-bit integer: optional surrounding white space, an optional sign, then
// digits (leading zeros allowed, so "01" is 1). Nothing for any other text or a value
// outside the 32-bit range.
std::optional<int32_t> ParseInt32(std::string_view text);

}  // namespace ZelkEditor::Serialization
