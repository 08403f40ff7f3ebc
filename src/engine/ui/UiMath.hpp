#pragma once
// Small helpers of the UI kit over the engine's vectors and colours. World space of the UI:
// screen pixels with the origin at the bottom left and y up (a canvas scales its content by its
// scale factor); the drawing surface has y down, so the renderer flips y.
#include "engine/Math.hpp"
#include "engine/render/DrawTypes.hpp"

namespace engine::ui {

inline Vector2 V2(float x, float y) {
    Vector2 v;
    v.x = x;
    v.y = y;
    return v;
}

inline Vector3 V3(float x, float y, float z) {
    Vector3 v;
    v.x = x;
    v.y = y;
    v.z = z;
    return v;
}

inline Color MakeColor(float r, float g, float b, float a) {
    Color c;
    c.r = r;
    c.g = g;
    c.b = b;
    c.a = a;
    return c;
}

inline Rgba ToRgba(const Color& c, float alphaScale = 1.0f) { return Rgba{c.r, c.g, c.b, c.a * alphaScale}; }

// A rectangle in UI world space (y up): x, y is the bottom-left corner.
struct WorldRect {
    float x = 0, y = 0, w = 0, h = 0;
    bool Contains(float px, float py) const { return px >= x && px <= x + w && py >= y && py <= y + h; }
    float Right() const { return x + w; }
    float Top() const { return y + h; }
};

// Maps a rectangle of world space to the drawing surface (y down).
inline RectF ToSurface(const WorldRect& r, float surfaceHeight) { return RectF{r.x, surfaceHeight - (r.y + r.h), r.w, r.h}; }

}  // namespace engine::ui

namespace engine {
using ui::WorldRect;
}  // namespace engine
