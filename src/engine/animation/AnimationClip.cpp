/*
 * Samples curves at a given time: int curves step from key to key, bone curves blend the two keys
 * around it, and both rely on keys sorted by time.
 */
#include "engine/animation/AnimationClip.hpp"

#include <algorithm>

#include <glm/gtc/quaternion.hpp>

#include "engine/world/Transform.hpp"

namespace engine {

int AnimationClip::Evaluate(const IntCurve& curve, float time) {
    if (curve.keys.empty()) return 0;
    int value = curve.keys.front().second;
    for (const auto& [at, v] : curve.keys) {
        if (at > time) break;
        value = v;
    }
    return value;
}

PoseKey AnimationClip::Evaluate(const BoneCurve& curve, float time) {
    if (curve.keys.empty()) return PoseKey{};
    if (time <= curve.keys.front().time) return curve.keys.front();
    if (time >= curve.keys.back().time) return curve.keys.back();
    // The end checks above leave a time strictly between the first and last key, so next is never
    // begin or end and next - 1 exists. With keys at 1 and 3, time 1.5 gives f = 0.25.
    auto next = std::upper_bound(curve.keys.begin(), curve.keys.end(), time, [](float t, const PoseKey& k) { return t < k.time; });
    const PoseKey& b = *next;
    const PoseKey& a = *(next - 1);
    const float span = b.time - a.time;
    const float f = span > 0 ? (time - a.time) / span : 1.0f;
    PoseKey out;
    out.time = time;
    out.position = glm::mix(a.position, b.position, f);
    out.scale = glm::mix(a.scale, b.scale, f);
    out.eulerDegrees = EulerFromQuaternion(glm::slerp(QuaternionFromEuler(a.eulerDegrees), QuaternionFromEuler(b.eulerDegrees), f));
    return out;
}

}  // namespace engine
