#pragma once
// Plain shapes made once as runtime sprites: white on transparent (renderers tint them), edges
// smoothed over one pixel. The same shape asked again gives the sprite made the first time.

#include <cstdint>
#include <vector>

#include "engine/render/SpriteFrame.hpp"

namespace engine {

class ShapeSprites {
public:
    // A disc filling `diameter` x `diameter` pixels.
    static SpriteFrame Circle(int diameter, float pixelsPerUnit = 100);
    // A box with corners rounded by `radius` pixels.
    static SpriteFrame RoundedBox(int width, int height, int radius, float pixelsPerUnit = 100);
    // A triangle pointing up: its apex at the top centre, its base along the bottom.
    static SpriteFrame Triangle(int width, int height, float pixelsPerUnit = 100);

    // The RGBA pixels of the shapes (rows top first), as drawn into the sprites.
    static std::vector<uint8_t> CirclePixels(int diameter);
    static std::vector<uint8_t> RoundedBoxPixels(int width, int height, int radius);
    static std::vector<uint8_t> TrianglePixels(int width, int height);

    static void ForgetForTests();
};

}  // namespace engine
