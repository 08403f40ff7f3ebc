/*
 * Turns circles, rounded boxes and triangles into runtime sprites by working out each pixel's
 * distance to the shape's edge. A sprite request goes to Make, which answers from a cache or else
 * has the pixels drawn, encodes them as PNG and registers them with RuntimeSprites. The pixel
 * functions touch no shared state; the cache is guarded by cacheMutex.
 */
#include "engine/render/ShapeSprites.hpp"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <mutex>
#include <stdexcept>
#include <string>

#include "engine/render/PngWriter.hpp"
#include "engine/sprites/RuntimeSprites.hpp"

namespace engine {
namespace {

std::mutex cacheMutex;
// Built on first use, so it is ready even for calls made while other files' globals are being set
// up. Hold cacheMutex while using the map.
std::map<std::string, SpriteFrame>& Cache() {
    static std::map<std::string, SpriteFrame> cache;
    return cache;
}

// White pixels whose alpha is the coverage of the pixel centre: `inside` gives the signed
// distance in pixels from the shape's edge (negative inside).
std::vector<uint8_t> Rasterise(int width, int height, const std::function<float(float, float)>& distance) {
    if (width <= 0 || height <= 0) throw std::invalid_argument("a shape needs a size of at least one pixel");
    std::vector<uint8_t> rgba(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const float d = distance(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
            // The edge fades over one pixel: a centre half a pixel inside (d = -0.5) is opaque,
            // one on the edge (d = 0) gets 0.5 and alpha 128, and one half a pixel outside is
            // clear.
            const float coverage = std::clamp(0.5f - d, 0.0f, 1.0f);
            uint8_t* p = &rgba[(static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4];
            p[0] = p[1] = p[2] = 255;
            p[3] = static_cast<uint8_t>(std::lround(coverage * 255.0f));
        }
    }
    return rgba;
}

SpriteFrame Make(const std::string& name, int width, int height, float pixelsPerUnit, const std::function<std::vector<uint8_t>()>& draw) {
    const std::string key = name + "@" + std::to_string(pixelsPerUnit);
    {
        std::lock_guard<std::mutex> guard(cacheMutex);
        auto it = Cache().find(key);
        if (it != Cache().end()) return it->second;
    }
    const std::string png = png::Encode(width, height, draw());
    const auto sprite = RuntimeSprites::Create(std::vector<uint8_t>(png.begin(), png.end()));
    if (!sprite) throw std::runtime_error("the shape sprite " + name + " could not be made");
    SpriteFrame frame;
    frame.key = sprite->key;
    frame.pixelSize = {static_cast<float>(width), static_cast<float>(height)};
    frame.pixelsPerUnit = pixelsPerUnit;
    std::lock_guard<std::mutex> guard(cacheMutex);
    Cache()[key] = frame;
    return frame;
}

}  // namespace

std::vector<uint8_t> ShapeSprites::CirclePixels(int diameter) {
    const float r = static_cast<float>(diameter) * 0.5f;
    return Rasterise(diameter, diameter, [r](float x, float y) { return std::hypot(x - r, y - r) - r; });
}

std::vector<uint8_t> ShapeSprites::RoundedBoxPixels(int width, int height, int radius) {
    const float hw = static_cast<float>(width) * 0.5f;
    const float hh = static_cast<float>(height) * 0.5f;
    // At most half the shorter side: a 20 x 10 box asked for radius 8 gets 5, and its ends become
    // half circles. A negative radius gives square corners.
    const float r = std::clamp(static_cast<float>(radius), 0.0f, std::min(hw, hh));
    return Rasterise(width, height, [=](float x, float y) {
        // Distance to a box shrunk by r, less r.
        const float qx = std::abs(x - hw) - (hw - r);
        const float qy = std::abs(y - hh) - (hh - r);
        const float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
        // `outside` counts beyond the shrunk box, the min term within it. For 20 x 10 with r 5,
        // the centre gives 0 + 0 - 5 = -5, and the corner pixel gives 6.36 + 0 - 5 = 1.36, which
        // is clear.
        return outside + std::min(std::max(qx, qy), 0.0f) - r;
    });
}

std::vector<uint8_t> ShapeSprites::TrianglePixels(int width, int height) {
    const float w = static_cast<float>(width);
    const float h = static_cast<float>(height);
    // Apex (w/2, 0), base corners (0, h) and (w, h), y down.
    const float ax = w * 0.5f;
    const float sideLength = std::hypot(ax, h);
    return Rasterise(width, height, [=](float x, float y) {
        const float left = ((x - ax) * h + (y) * ax) / sideLength;  // > 0 right of the left side
        const float right = (-(x - ax) * h + (y) * ax) / sideLength;
        const float base = h - y;
        // The three distances are positive inside, so the smallest is the nearest side; the minus
        // sign turns it into what Rasterise expects.
        return -std::min({left, right, base});
    });
}

SpriteFrame ShapeSprites::Circle(int diameter, float pixelsPerUnit) {
    return Make("circle:" + std::to_string(diameter), diameter, diameter, pixelsPerUnit, [=] { return CirclePixels(diameter); });
}

SpriteFrame ShapeSprites::RoundedBox(int width, int height, int radius, float pixelsPerUnit) {
    return Make("roundedbox:" + std::to_string(width) + "x" + std::to_string(height) + "r" + std::to_string(radius), width, height,
                pixelsPerUnit, [=] { return RoundedBoxPixels(width, height, radius); });
}

SpriteFrame ShapeSprites::Triangle(int width, int height, float pixelsPerUnit) {
    return Make("triangle:" + std::to_string(width) + "x" + std::to_string(height), width, height, pixelsPerUnit,
                [=] { return TrianglePixels(width, height); });
}

void ShapeSprites::ForgetForTests() {
    std::lock_guard<std::mutex> guard(cacheMutex);
    Cache().clear();
}

}  // namespace engine
