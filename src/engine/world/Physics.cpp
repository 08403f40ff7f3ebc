/*
 * Casts a ray against the registered box colliders by moving it into each box's local space, where
 * the box is axis-aligned and SlabTest applies. Raycast takes the first result of RaycastAll, so
 * it costs the same full pass and sort.
 */
#include "engine/world/Physics.hpp"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.hpp"
#include "engine/world/Transform.hpp"

namespace engine {

int BoxCollider::Layer() const { return Transform::Of(gameObject()).layer; }

std::optional<float> Physics::SlabTest(const glm::vec3& origin, const glm::vec3& direction, const glm::vec3& min,
                                       const glm::vec3& max) {
    float enter = -kInfinity;
    float exit = kInfinity;
    for (int i = 0; i < 3; ++i) {
        // A ray parallel to this pair of faces never crosses them, so it only has to start between
        // them; this also avoids dividing by almost zero.
        if (std::abs(direction[i]) < 1e-12f) {
            if (origin[i] < min[i] || origin[i] > max[i]) return std::nullopt;
            continue;
        }
        float t1 = (min[i] - origin[i]) / direction[i];
        float t2 = (max[i] - origin[i]) / direction[i];
        if (t1 > t2) std::swap(t1, t2);
        // The ray is in the box only while it is between all three pairs of faces. From z = -5
        // along +z, a box from -0.5 to 0.5 gives 4.5 and 5.5, so it enters at 4.5.
        enter = std::max(enter, t1);
        exit = std::min(exit, t2);
        if (enter > exit) return std::nullopt;
    }
    if (exit < 0) return std::nullopt;
    return std::max(enter, 0.0f);
}

std::vector<RaycastHit> Physics::RaycastAll(const WorldRay& ray, float maxDistance, uint32_t layerMask) {
    std::vector<RaycastHit> hits;
    const float length = glm::length(ray.direction);
    // Written as a negation so that a NaN length is turned away too.
    if (!(length > 0)) return hits;
    const glm::vec3 unit = ray.direction / length;
    for (BoxCollider* c : BoxCollider::Instances()) {
        if (!c->IsActiveAndEnabled() || !Layers::InMask(c->Layer(), layerMask)) continue;
        const glm::mat4 toLocal = Transform::Of(c->gameObject()).WorldToLocalMatrix();
        // The same ray parameter in the box's space: distances stay world distances.
        const glm::vec3 origin(toLocal * glm::vec4(ray.origin, 1.0f));
        // Left unnormalised on purpose: under a scale of 2 the unit direction becomes 0.5 long, so
        // one local unit still counts as 2 world units.
        const glm::vec3 direction(toLocal * glm::vec4(unit, 0.0f));
        const glm::vec3 half = glm::abs(c->size) * 0.5f;
        const glm::vec3 min = c->center - half;
        const glm::vec3 max = c->center + half;
        // The comparisons are strict, so a ray starting exactly on a face is not inside and can
        // hit at distance 0.
        const bool inside = glm::all(glm::greaterThan(origin, min)) && glm::all(glm::lessThan(origin, max));
        if (inside) continue;
        const auto t = SlabTest(origin, direction, min, max);
        if (!t || *t > maxDistance) continue;
        hits.push_back(RaycastHit{c, ray.origin + unit * *t, *t});
    }
    std::stable_sort(hits.begin(), hits.end(), [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    return hits;
}

std::optional<RaycastHit> Physics::Raycast(const WorldRay& ray, float maxDistance, uint32_t layerMask) {
    auto hits = RaycastAll(ray, maxDistance, layerMask);
    if (hits.empty()) return std::nullopt;
    return hits.front();
}

}  // namespace engine
