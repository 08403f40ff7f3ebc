/*
 * Holds the camera position within the map bounds and picks the view size for a screen shape.
 */
#include "play/camera/CameraMath.hpp"

namespace Zelk::Scene::Play {

glm::vec3 ClampCameraPosition(glm::vec3 next, glm::vec2 horizontalBound, glm::vec2 verticalBound) {
    // Each bound is a (low, high) pair, drawn inward by the margin at both ends.
    next.x = ClampToLimits(next.x, horizontalBound.x + kCameraMarginX, horizontalBound.y - kCameraMarginX);
    next.y = ClampToLimits(next.y, verticalBound.x + kCameraMarginY, verticalBound.y - kCameraMarginY);
    return next;
}

float OrthographicSizeFor(float aspect) {
    // An aspect 0.1 below the standard adds 2.32 to the size.
    if (aspect < kStandardScreenAspect) return kStandardCameraSize + (kStandardScreenAspect - aspect) * 23.2f;
    return kStandardCameraSize;
}

}  // namespace Zelk::Scene::Play
