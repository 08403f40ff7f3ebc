#pragma once
// A perspective camera: position, a downward tilt (rotation about the x axis, degrees,
// positive looks down), a vertical field of view and the screen's width / height. It
// turns viewport points into rays for ground-plane picking.

#include "engine/Component.hpp"
#include "engine/Math.hpp"

namespace engine {

struct Ray {
    Vector3 origin;
    Vector3 direction;
};

class PerspectiveCamera : public Component {
public:
    Vector3 position;
    float pitchDegrees = 0;
    float fieldOfView = 60;  // vertical, degrees
    float aspect = 16.0f / 9.0f;

    // The ray from the camera through viewport point (x, y), (0, 0) the bottom left and
    // (1, 1) the top right of the view; the direction is not normalised.
    Ray ViewportPointToRay(Vector2 viewport) const;
};

}  // namespace engine
