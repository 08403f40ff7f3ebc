/*
 * Turns the aim angle from degrees into a unit vector in the XY plane; 90 gives about (0, 1, 0).
 */
#include "play/member/RoomMemberController.hpp"

#include <cmath>

glm::vec3 RoomMemberController::getCurrentRotationDirection() const {
    const float radians = static_cast<float>(aimDegree) * 0.017453292f;
    return {std::cos(radians), std::sin(radians), 0.0f};
}
