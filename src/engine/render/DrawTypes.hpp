#pragma once
// Plain value types of the drawing layer. Screen space: pixels, origin at the top left, y down.
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

struct RectF {
    float x = 0, y = 0, w = 0, h = 0;

    bool Contains(float px, float py) const { return px >= x && px < x + w && py >= y && py < y + h; }
    bool Empty() const { return w <= 0 || h <= 0; }
    RectF Intersect(const RectF& o) const;
    bool operator==(const RectF&) const = default;
};

struct Rgba {
    float r = 1, g = 1, b = 1, a = 1;
    bool operator==(const Rgba&) const = default;
    std::uint8_t R8() const { return To8(r); }
    std::uint8_t G8() const { return To8(g); }
    std::uint8_t B8() const { return To8(b); }
    std::uint8_t A8() const { return To8(a); }
    static std::uint8_t To8(float v) { return static_cast<std::uint8_t>((v < 0 ? 0 : v > 1 ? 1 : v) * 255.0f + 0.5f); }
};

enum class TextAlignment {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight,
};

// One run of text in one style, as rich text splits it.
struct TextRun {
    std::string text;
    Rgba color;
    bool bold = false;
    bool italic = false;
    int size = 0;  // 0: the label's own font size
    bool operator==(const TextRun&) const = default;
};

struct TextDraw {
    std::vector<TextRun> runs;
    RectF rect;
    int fontSize = 14;
    TextAlignment alignment = TextAlignment::UpperLeft;
};

struct ImageDraw {
    std::string sprite;  // resource path; empty: a plain colour rectangle
    RectF rect;
    RectF source{0, 0, 1, 1};  // part of the sprite, as fractions of its size (fill amount crops it)
    Rgba color;
};

// A corner of a triangle in screen pixels, with its colour and texture coordinates (0..1).
struct Vertex2D {
    float x = 0, y = 0;
    Rgba color;
    float u = 0, v = 0;
    bool operator==(const Vertex2D&) const = default;
};

enum class BlendMode { Alpha, Additive };

// Textured triangles (three indices each): world sprites and particles.
struct GeometryDraw {
    std::string sprite;  // resource path, runtime or render-texture key; empty: untextured
    std::vector<Vertex2D> vertices;
    std::vector<int> indices;
    BlendMode blend = BlendMode::Alpha;
    bool silhouette = false;  // the sprite's shape filled with the vertex colour
};

}  // namespace engine
