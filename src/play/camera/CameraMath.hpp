#pragma once
// The play camera's arithmetic: holding the camera inside the map, and the orthographic size
// for screens narrower than 9:16.

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace Zelk::Scene::Play {

// Half the visible width and height kept inside the map's bounds.
inline constexpr float kCameraMarginX = 2.7f;
inline constexpr float kCameraMarginY = 5.4f;
inline constexpr float kStandardCameraSize = 12.0f;
inline constexpr float kStandardScreenAspect = 0.5625f;

// `value` held to [lo, hi]; when the limits are inverted (a map narrower than the margins),
// `lo` when value is below it, else `hi`. Defined for every input, unlike std::clamp.
constexpr float ClampToLimits(float value, float lo, float hi) {
    if (value < lo) return lo;
    if (value > hi) return hi;
    return value;
}

// x held to [h.x + 2.7, h.y - 2.7], y to [v.x + 5.4, v.y - 5.4]; z untouched.
glm::vec3 ClampCameraPosition(glm::vec3 next, glm::vec2 horizontalBound, glm::vec2 verticalBound);

// 12 + (0.5625 - aspect) x 23.2 below the standard aspect, else 12.
float OrthographicSizeFor(float aspect);

}  // namespace Zelk::Scene::Play
