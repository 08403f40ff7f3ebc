#pragma once
// The JSON text of a request or answer for the connection's log, cut at a size: the
// text is written into a bounded buffer as it is produced, so a large answer costs no
// more log memory than the limit.
//
//   spdlog::info("{}", LogForm(record, 4, 64 * 1024, true));   // ... "... 1048576 bytes more"

#include <cstddef>
#include <string>

#include "network/codec/RecordJson.hpp"

namespace Zelk::Network {

// `json` dumped with `indent` (-1: compact), invalid UTF-8 replaced, at most `limit` bytes
// kept; a longer form ends with "... N bytes more". `dropBackslashes` leaves every
// backslash out of the text.
std::string LogForm(const Json& json, int indent, std::size_t limit, bool dropBackslashes = false);

}  // namespace Zelk::Network
