#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Quorlo::Network {

// PNG bytes of an 8-bit RGBA image (rows top first), stored without compression.
std::string EncodePng(int width, int height, const std::vector<uint8_t>& rgba);

}  // namespace Quorlo::Network
