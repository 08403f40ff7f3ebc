/*
 * Describes rectangles in the plane by centre, unit axes and half sizes, built from plain numbers
 * or from a collider's world matrix, and finds the nearest point of such a box.
 */
#include "engine/world/BoxCollider2D.hpp"

#include <cmath>

#include "engine/GameObject.hpp"
#include "engine/world/Transform.hpp"

namespace engine {

OrientedBox2D OrientedBox2D::Make(const glm::vec2& center, const glm::vec2& size, float angleDegrees) {
    const float a = glm::radians(angleDegrees);
    OrientedBox2D box;
    box.center = center;
    // At 90 degrees the axes become (0, 1) and (-1, 0).
    box.axes = {glm::vec2(std::cos(a), std::sin(a)), glm::vec2(-std::sin(a), std::cos(a))};
    box.halfSize = glm::abs(size) * 0.5f;
    return box;
}

glm::vec2 OrientedBox2D::ClosestPoint(const glm::vec2& p) const {
    const glm::vec2 d = p - center;
    glm::vec2 out = center;
    // Clamps the offset along each axis: 3 units out with a half size of 1 gives 1.
    for (int i = 0; i < 2; ++i) out += axes[i] * glm::clamp(glm::dot(d, axes[i]), -halfSize[i], halfSize[i]);
    return out;
}

OrientedBox2D BoxCollider2D::WorldBox() const {
    const Transform& t = Transform::Of(gameObject());
    const glm::mat4 m = t.LocalToWorldMatrix();
    OrientedBox2D box;
    box.center = glm::vec2(m * glm::vec4(offset, 0.0f, 1.0f));
    const glm::vec2 x(m[0]);
    const glm::vec2 y(m[1]);
    const float lx = glm::length(x);
    const float ly = glm::length(y);
    // An axis scaled to zero has no direction to normalise, so it takes the world axis, with half
    // size 0.
    box.axes = {lx > 0 ? x / lx : glm::vec2(1, 0), ly > 0 ? y / ly : glm::vec2(0, 1)};
    box.halfSize = glm::abs(size * glm::vec2(lx, ly)) * 0.5f;
    return box;
}

int BoxCollider2D::Layer() const { return Transform::Of(gameObject()).layer; }

}  // namespace engine
