/*
 * Turns a viewport point into a ray by placing it on a plane one unit ahead and tilting that by
 * the pitch.
 */
#include "engine/camera/PerspectiveCamera.hpp"

#include <cmath>
#include <numbers>

namespace engine {

Ray PerspectiveCamera::ViewportPointToRay(Vector2 viewport) const {
    // Dividing by 360 halves the angle: 60 degrees gives tan(30°), about 0.577.
    const float halfHeight = std::tan(fieldOfView * std::numbers::pi_v<float> / 360.0f);
    const float x = (2 * viewport.x - 1) * halfHeight * aspect;
    const float y = (2 * viewport.y - 1) * halfHeight;
    const float z = 1;
    const float pitch = pitchDegrees * std::numbers::pi_v<float> / 180.0f;
    const Vector3 direction(x, y * std::cos(pitch) - z * std::sin(pitch), y * std::sin(pitch) + z * std::cos(pitch));
    return Ray{position, direction};
}

}  // namespace engine
