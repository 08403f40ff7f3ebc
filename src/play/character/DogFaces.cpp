/*
 * Draws the dog's faces into pixel buffers, encodes them as PNG and registers them as runtime
 * sprites. DogFace keeps each result by index and draws it again when the registry no longer has
 * it; LoadFaceSprite falls back on it when no file is found.
 */
#include "play/character/DogFaces.hpp"

#include <array>
#include <cmath>
#include <optional>

#include "engine/render/PngWriter.hpp"
#include "engine/render/ShapeSprites.hpp"
#include "engine/sprites/RuntimeSprites.hpp"

namespace Zelk::Scene::Play {

namespace {

constexpr int kSize = 64;

// Fills an ellipse given by centre and radii in pixels, testing each pixel at its middle, hence
// the 0.5. Pixels with alpha 0 are skipped, so the paint stays inside the round face.
void Paint(std::vector<uint8_t>& rgba, float cx, float cy, float rx, float ry, uint8_t r, uint8_t g, uint8_t b) {
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            float dx = (static_cast<float>(x) + 0.5f - cx) / rx;
            float dy = (static_cast<float>(y) + 0.5f - cy) / ry;
            if (dx * dx + dy * dy > 1) continue;
            uint8_t* p = &rgba[(static_cast<size_t>(y) * kSize + static_cast<size_t>(x)) * 4];
            if (p[3] == 0) continue;
            p[0] = r;
            p[1] = g;
            p[2] = b;
        }
    }
}

engine::SpriteFrame Draw(int index) {
    std::vector<uint8_t> rgba = engine::ShapeSprites::CirclePixels(kSize);
    for (size_t i = 0; i < rgba.size(); i += 4) {
        rgba[i] = 222;
        rgba[i + 1] = 172;
        rgba[i + 2] = 110;
    }
    Paint(rgba, 32, 44, 14, 10, 245, 228, 200);  // muzzle (rows run top first)
    Paint(rgba, 32, 40, 5, 4, 40, 30, 30);       // nose
    // Half heights in pixels. Face 3 keeps 4 on one eye and gets 1.5 on the other, which makes the
    // wink.
    const float eyeH = index == 1 ? 1.5f : index == 2 ? 6.0f : 4.0f;
    Paint(rgba, 21, 24, 4, eyeH, 30, 25, 25);
    Paint(rgba, 43, 24, 4, index == 3 ? 1.5f : eyeH, 30, 25, 25);
    const std::string png = engine::png::Encode(kSize, kSize, rgba);
    auto sprite = engine::RuntimeSprites::Create(std::vector<uint8_t>(png.begin(), png.end()));
    engine::SpriteFrame frame;
    if (!sprite) return frame;
    frame.key = sprite->key;
    frame.pixelSize = {kSize, kSize};
    // 64 pixels at 64 / 0.9 per unit make the sprite 0.9 units wide, the size of the Face part.
    frame.pixelsPerUnit = kSize / 0.9f;
    return frame;
}

}  // namespace

engine::SpriteFrame DogFace(int index) {
    static std::array<std::optional<engine::SpriteFrame>, 4> faces;
    const auto i = static_cast<size_t>(std::clamp(index, 0, 3));
    if (!faces[i] || !engine::RuntimeSprites::Find(faces[i]->key)) faces[i] = Draw(static_cast<int>(i));
    return *faces[i];
}

engine::SpriteFrame LoadFaceSprite(std::string_view path, int index) {
    engine::SpriteFrame file = engine::SpriteFrame::Load(path);
    return file.Empty() ? DogFace(index) : file;
}

}  // namespace Zelk::Scene::Play
