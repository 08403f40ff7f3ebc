#pragma once
// PNG writing through SDL2_image, the one PNG writer of the client: to memory for uploads,
// to a file for screenshots.

#include <cstdint>
#include <string>
#include <vector>

namespace engine::png {

// PNG bytes of an 8-bit RGBA image (rows top first, 4 bytes a pixel). Throws
// std::invalid_argument when the pixels do not match the size, std::runtime_error when
// the image cannot be encoded.
std::string Encode(int width, int height, const std::vector<uint8_t>& rgba);

// Writes an 8-bit RGBA image of `pitch` bytes a row to `path`; false when it cannot, with
// the reason in SDL_GetError().
bool WriteFile(const std::string& path, int width, int height, const void* rgba, int pitch);

}  // namespace engine::png
