#pragma once
// 2D queries against the enabled box colliders on active objects, by separating axes.
// Touching counts as overlapping.

#include <cstdint>
#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/world/BoxCollider2D.hpp"
#include "engine/world/Layers.hpp"

namespace engine {

struct RaycastHit2D {
    BoxCollider2D* collider = nullptr;
    glm::vec2 point{0.0f};   // on the collider, nearest to the cast box's centre at the hit
    glm::vec2 normal{0.0f};  // out of the collider, toward the cast box
    float distance = 0;      // how far the box travelled before it touched; 0 when it started in contact
    float fraction = 0;      // distance / the cast's distance

    explicit operator bool() const { return collider != nullptr; }
};

class Physics2D {
public:
    // The colliders on `layerMask` that overlap the box, in the order they were made.
    static std::vector<BoxCollider2D*> OverlapBoxAll(const glm::vec2& center, const glm::vec2& size, float angleDegrees,
                                                     uint32_t layerMask = Layers::kEverything);
    // The first of them, or null.
    static BoxCollider2D* OverlapBox(const glm::vec2& center, const glm::vec2& size, float angleDegrees,
                                     uint32_t layerMask = Layers::kEverything);

    // The colliders the box meets when moved from `origin` along `direction` (normalised
    // here) by up to `distance`, nearest first. A collider the box touches at the start is hit
    // at distance 0 with the normal of its least penetration.
    static std::vector<RaycastHit2D> BoxCastAll(const glm::vec2& origin, const glm::vec2& size, float angleDegrees,
                                                const glm::vec2& direction, float distance,
                                                uint32_t layerMask = Layers::kEverything);
    static RaycastHit2D BoxCast(const glm::vec2& origin, const glm::vec2& size, float angleDegrees, const glm::vec2& direction,
                                float distance, uint32_t layerMask = Layers::kEverything);

    // The sweep of box `a` along unit `direction` against box `b` (the hit without its
    // collider), or nothing when they do not meet within `distance`.
    static std::optional<RaycastHit2D> Sweep(const OrientedBox2D& a, const glm::vec2& direction, float distance, const OrientedBox2D& b);
    static bool Overlaps(const OrientedBox2D& a, const OrientedBox2D& b);
};

}  // namespace engine
