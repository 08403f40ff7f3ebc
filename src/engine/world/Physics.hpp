#pragma once
// 3D ray casts against the enabled box colliders on active objects (slab test in each box's
// own space, so turned and scaled boxes are exact).

#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/world/BoxCollider.hpp"
#include "engine/world/Layers.hpp"

namespace engine {

struct WorldRay {
    glm::vec3 origin{0.0f};
    glm::vec3 direction{0.0f, 0.0f, 1.0f};  // unit length

    glm::vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

struct RaycastHit {
    BoxCollider* collider = nullptr;
    glm::vec3 point{0.0f};
    float distance = 0;
};

class Physics {
public:
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    // The nearest collider on `layerMask` the ray enters within `maxDistance`. A ray that
    // starts inside a box does not hit that box.
    static std::optional<RaycastHit> Raycast(const WorldRay& ray, float maxDistance = kInfinity,
                                             uint32_t layerMask = Layers::kEverything);
    // Every such collider, nearest first.
    static std::vector<RaycastHit> RaycastAll(const WorldRay& ray, float maxDistance = kInfinity,
                                              uint32_t layerMask = Layers::kEverything);

    // Where the ray enters the axis-aligned box [min, max] (0 when it starts inside), or nothing.
    static std::optional<float> SlabTest(const glm::vec3& origin, const glm::vec3& direction, const glm::vec3& min,
                                         const glm::vec3& max);
};

}  // namespace engine
