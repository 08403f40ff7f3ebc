/*
 * Answers box overlap and box cast queries in the plane by projecting both boxes on their face
 * directions. The public queries build the query box once, filter the registered colliders with
 * Usable, and pass each world box to Overlaps or Sweep. The single-result versions run the full
 * query and take its first entry.
 */
#include "engine/world/Physics2D.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {
namespace {

// Motion along an axis slower than this counts as none, so Sweep does not divide by it.
constexpr float kParallel = 1e-9f;

// The sum of both boxes' projected radii on `axis`.
float Reach(const OrientedBox2D& a, const OrientedBox2D& b, const glm::vec2& axis) {
    // Each half size counts by how far its axis leans along `axis`. Two upright boxes with half
    // widths 1 and 0.5 reach 1.5 on x.
    float r = 0;
    for (int i = 0; i < 2; ++i) {
        r += a.halfSize[i] * std::abs(glm::dot(a.axes[i], axis));
        r += b.halfSize[i] * std::abs(glm::dot(b.axes[i], axis));
    }
    return r;
}

// For two rectangles the face directions are enough: if they are apart, one of these four axes
// shows a gap.
std::array<glm::vec2, 4> Axes(const OrientedBox2D& a, const OrientedBox2D& b) { return {a.axes[0], a.axes[1], b.axes[0], b.axes[1]}; }

bool Usable(const BoxCollider2D* c, uint32_t mask) { return c->IsActiveAndEnabled() && Layers::InMask(c->Layer(), mask); }

}  // namespace

bool Physics2D::Overlaps(const OrientedBox2D& a, const OrientedBox2D& b) {
    const glm::vec2 between = b.center - a.center;
    for (const glm::vec2& axis : Axes(a, b)) {
        // One gap settles it. The comparison is strict, so boxes that just touch overlap.
        if (std::abs(glm::dot(between, axis)) > Reach(a, b, axis)) return false;
    }
    return true;
}

std::optional<RaycastHit2D> Physics2D::Sweep(const OrientedBox2D& a, const glm::vec2& direction, float distance, const OrientedBox2D& b) {
    RaycastHit2D hit;
    const glm::vec2 between = b.center - a.center;
    // Each axis gives the span of travel during which the shadows overlap, and the boxes meet
    // where all spans do. With half sizes of 1, b 5 units to the right and motion along +x, s = 5
    // and reach = 2, so the span is 3 to 7 and contact comes at 3 with normal (-1, 0).
    float enter = -std::numeric_limits<float>::infinity();
    float exit = std::numeric_limits<float>::infinity();
    glm::vec2 enterNormal(0.0f);
    float leastPenetration = std::numeric_limits<float>::infinity();
    glm::vec2 leastNormal(0.0f);
    for (const glm::vec2& axis : Axes(a, b)) {
        const float s = glm::dot(between, axis);  // where b stands from a's start along the axis
        const float v = glm::dot(direction, axis);
        const float reach = Reach(a, b, axis);
        // Gathered before the parallel test, because an axis without motion can still be the one
        // of least penetration.
        const float penetration = reach - std::abs(s);
        if (penetration < leastPenetration) {
            leastPenetration = penetration;
            // Out of b toward a; a box centred on b's centre is pushed back against its motion.
            leastNormal = s > 0 || (s == 0 && v > 0) ? -axis : axis;
        }
        if (std::abs(v) < kParallel) {
            if (std::abs(s) > reach) return std::nullopt;  // never overlaps on this axis
            continue;
        }
        float t1 = (s - reach) / v;
        float t2 = (s + reach) / v;
        if (t1 > t2) std::swap(t1, t2);
        // The axis whose overlap starts last is the one on which contact happens, so it supplies
        // the normal, facing against the motion.
        if (t1 > enter) {
            enter = t1;
            enterNormal = v > 0 ? -axis : axis;
        }
        exit = std::min(exit, t2);
        // One axis has parted before another has met, so the boxes pass each other.
        if (enter > exit) return std::nullopt;
    }
    // An exit of exactly 0 still counts: a box touching at the start and moving away is hit at
    // distance 0.
    if (exit < 0 || enter > distance) return std::nullopt;
    if (enter <= 0) {
        // In contact at the start.
        hit.distance = 0;
        hit.normal = leastNormal;
    } else {
        hit.distance = enter;
        hit.normal = enterNormal;
    }
    hit.point = b.ClosestPoint(a.center + direction * hit.distance);
    // A cast of length 0 has no fraction to compute and reports 0.
    hit.fraction = distance > 0 ? hit.distance / distance : 0;
    return hit;
}

std::vector<BoxCollider2D*> Physics2D::OverlapBoxAll(const glm::vec2& center, const glm::vec2& size, float angleDegrees,
                                                     uint32_t layerMask) {
    const OrientedBox2D box = OrientedBox2D::Make(center, size, angleDegrees);
    std::vector<BoxCollider2D*> found;
    for (BoxCollider2D* c : BoxCollider2D::Instances()) {
        if (Usable(c, layerMask) && Overlaps(box, c->WorldBox())) found.push_back(c);
    }
    return found;
}

BoxCollider2D* Physics2D::OverlapBox(const glm::vec2& center, const glm::vec2& size, float angleDegrees, uint32_t layerMask) {
    const auto found = OverlapBoxAll(center, size, angleDegrees, layerMask);
    // The first in registration order, not the nearest.
    return found.empty() ? nullptr : found.front();
}

std::vector<RaycastHit2D> Physics2D::BoxCastAll(const glm::vec2& origin, const glm::vec2& size, float angleDegrees,
                                                const glm::vec2& direction, float distance, uint32_t layerMask) {
    std::vector<RaycastHit2D> hits;
    const float length = glm::length(direction);
    // A distance of 0 is allowed and finds the colliders in contact at the start; a negative one
    // or a direction without length finds nothing.
    if (!(length > 0) || distance < 0) return hits;
    const glm::vec2 unit = direction / length;
    const OrientedBox2D box = OrientedBox2D::Make(origin, size, angleDegrees);
    for (BoxCollider2D* c : BoxCollider2D::Instances()) {
        if (!Usable(c, layerMask)) continue;
        if (auto hit = Sweep(box, unit, distance, c->WorldBox())) {
            // Sweep knows only boxes, so the collider is filled in here; without it the hit would
            // convert to false.
            hit->collider = c;
            hits.push_back(*hit);
        }
    }
    // The stable sort leaves hits at equal distance in registration order.
    std::stable_sort(hits.begin(), hits.end(), [](const RaycastHit2D& x, const RaycastHit2D& y) { return x.distance < y.distance; });
    return hits;
}

RaycastHit2D Physics2D::BoxCast(const glm::vec2& origin, const glm::vec2& size, float angleDegrees, const glm::vec2& direction,
                                float distance, uint32_t layerMask) {
    auto hits = BoxCastAll(origin, size, angleDegrees, direction, distance, layerMask);
    // A miss is a default hit, whose null collider makes it convert to false.
    return hits.empty() ? RaycastHit2D{} : hits.front();
}

}  // namespace engine
