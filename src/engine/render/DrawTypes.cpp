/*
 * Clips one rectangle to another; rectangles that don't overlap give zero width or height, so
 * Empty() is true.
 */
#include "engine/render/DrawTypes.hpp"

#include <algorithm>

namespace engine {

RectF RectF::Intersect(const RectF& o) const {
    float left = std::max(x, o.x);
    float top = std::max(y, o.y);
    float right = std::min(x + w, o.x + o.w);
    float bottom = std::min(y + h, o.y + o.h);
    return RectF{left, top, std::max(0.0f, right - left), std::max(0.0f, bottom - top)};
}

}  // namespace engine
