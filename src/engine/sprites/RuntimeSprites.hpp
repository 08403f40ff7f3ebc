#pragma once
// Sprites made at run time from image bytes (a downloaded picture), named by a key that an
// Image's `sprite` can hold in place of a resource path. Keys begin with "runtime:"; a
// backend that draws sprites looks such a key up here instead of under the resource root.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.hpp"

namespace engine {

struct RuntimeSprite {
    std::string key;
    int width = 0;          // pixels of the whole texture
    int height = 0;
    Vector2 pivot{0.5f, 0.5f};
    float pixelsPerUnit = 100;
};

class RuntimeSprites {
public:
    static constexpr std::string_view kKeyPrefix = "runtime:";

    // Decodes `bytes` (PNG, JPEG...) and keeps them as a sprite of the whole texture with
    // its pivot at the centre and 100 pixels per unit; nothing when they are not an image.
    // Thread-safe.
    static std::optional<RuntimeSprite> Create(const std::vector<uint8_t>& bytes);

    // The sprite of `key` and its encoded bytes, or nothing.
    static std::optional<RuntimeSprite> Find(std::string_view key);
    static std::optional<std::vector<uint8_t>> Bytes(std::string_view key);

    static bool IsRuntimeKey(std::string_view key) { return key.substr(0, kKeyPrefix.size()) == kKeyPrefix; }

    static void ClearForTests();
};

}  // namespace engine
