/*
 * Keeps only local position, rotation and scale as the source of truth and works out world values
 * by walking up the parents on each call, with nothing cached. The world setters go the other way,
 * converting through the parent and storing a local value. Euler angles are likewise converted to
 * and from quaternions on demand.
 */
#include "engine/world/Transform.hpp"

#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/GameObject.hpp"

namespace engine {

// Asking for an object's transform adds one when it has none, so callers always get a reference.
Transform& Transform::Of(GameObject& object) { return object.GetOrAddComponent<Transform>(); }

Transform* Transform::Parent() const {
    // Ancestors without a Transform are passed over, so the parent is the nearest one that has it.
    for (GameObject* o = gameObject().Parent(); o != nullptr; o = o->Parent()) {
        if (auto* t = o->GetComponent<Transform>()) return t;
    }
    return nullptr;
}

glm::mat4 Transform::LocalMatrix() const {
    // A point is scaled first, then turned, then moved; another order would let the scale stretch
    // the position.
    glm::mat4 m = glm::translate(glm::mat4(1.0f), localPosition) * glm::mat4_cast(localRotation);
    return glm::scale(m, localScale);
}

glm::mat4 Transform::LocalToWorldMatrix() const {
    glm::mat4 m = LocalMatrix();
    // Each ancestor multiplies from the left, so the outermost one acts last.
    for (const Transform* p = Parent(); p != nullptr; p = p->Parent()) m = p->LocalMatrix() * m;
    return m;
}

glm::mat4 Transform::WorldToLocalMatrix() const { return glm::inverse(LocalToWorldMatrix()); }

glm::vec3 Transform::Position() const {
    const Transform* p = Parent();
    // An object's own rotation and scale do not move its origin, so the parent's matrix is enough.
    return p ? glm::vec3(p->LocalToWorldMatrix() * glm::vec4(localPosition, 1.0f)) : localPosition;
}

void Transform::SetPosition(const glm::vec3& world) {
    const Transform* p = Parent();
    // Under a parent at x = 10 with scale 2, world x = 14 is stored as 2.
    localPosition = p ? glm::vec3(p->WorldToLocalMatrix() * glm::vec4(world, 1.0f)) : world;
}

glm::quat Transform::Rotation() const {
    glm::quat q = localRotation;
    for (const Transform* p = Parent(); p != nullptr; p = p->Parent()) q = p->localRotation * q;
    return q;
}

void Transform::SetRotation(const glm::quat& world) {
    const Transform* p = Parent();
    // Takes the parent's rotation off on the left, matching the order in Rotation, and normalises
    // so that rounding does not build up.
    localRotation = p ? glm::normalize(glm::inverse(p->Rotation()) * world) : world;
}

glm::vec3 Transform::LossyScale() const {
    const glm::mat4 m = LocalToWorldMatrix();
    const glm::quat r = Rotation();
    // Undo the world rotation, then read the axes' lengths with their signs.
    const glm::mat3 unrotated = glm::mat3_cast(glm::inverse(r)) * glm::mat3(m);
    // A scale of -2 reads as -2 here, where a plain length would give 2. Skew from an unevenly
    // scaled parent lands off the diagonal and is dropped.
    return {unrotated[0][0], unrotated[1][1], unrotated[2][2]};
}

glm::vec3 Transform::LocalEulerAngles() const { return EulerFromQuaternion(localRotation); }
void Transform::SetLocalEulerAngles(const glm::vec3& degrees) { localRotation = QuaternionFromEuler(degrees); }
glm::vec3 Transform::EulerAngles() const { return EulerFromQuaternion(Rotation()); }
void Transform::SetEulerAngles(const glm::vec3& degrees) { SetRotation(QuaternionFromEuler(degrees)); }

glm::vec3 Transform::TransformPoint(const glm::vec3& local) const { return glm::vec3(LocalToWorldMatrix() * glm::vec4(local, 1.0f)); }
glm::vec3 Transform::InverseTransformPoint(const glm::vec3& world) const { return glm::vec3(WorldToLocalMatrix() * glm::vec4(world, 1.0f)); }
// Rotation only, so a direction keeps its length whatever the scales are.
glm::vec3 Transform::TransformDirection(const glm::vec3& local) const { return Rotation() * local; }
glm::vec3 Transform::Right() const { return TransformDirection({1, 0, 0}); }
glm::vec3 Transform::Up() const { return TransformDirection({0, 1, 0}); }
glm::vec3 Transform::Forward() const { return TransformDirection({0, 0, 1}); }

void Transform::SetLayerRecursively(int newLayer) {
    for (auto* t : gameObject().GetComponentsInChildren<Transform>(true)) t->layer = newLayer;
}

float WrapDegrees(float degrees) {
    // fmod keeps the sign of its input: 725 gives 5, while -30 stays -30 and needs the added turn
    // to reach 330.
    float d = std::fmod(degrees, 360.0f);
    if (d < 0) d += 360.0f;
    // Rounding can land a tiny negative angle on 360 exactly.
    if (d >= 360.0f) d = 0;
    return d;
}

glm::quat QuaternionFromEuler(const glm::vec3& degrees) {
    const glm::vec3 r = glm::radians(degrees);
    const glm::quat qx = glm::angleAxis(r.x, glm::vec3(1, 0, 0));
    const glm::quat qy = glm::angleAxis(r.y, glm::vec3(0, 1, 0));
    const glm::quat qz = glm::angleAxis(r.z, glm::vec3(0, 0, 1));
    // Read from the right: z is applied first, then x, then y. EulerFromQuaternion relies on this
    // order.
    return qy * qx * qz;
}

glm::vec3 EulerFromQuaternion(const glm::quat& rotation) {
    // R = Ry * Rx * Rz; element (row, column) is m[column][row] in glm.
    const glm::mat3 m = glm::mat3_cast(glm::normalize(rotation));
    // Rounding can push the sine just past 1, for which asin gives NaN.
    const float sx = glm::clamp(-m[2][1], -1.0f, 1.0f);
    float x = std::asin(sx);
    float y = 0;
    float z = 0;
    // Near x = 90 or -90 degrees the cosine of x fades from both atan2 pairs, leaving them too
    // small to give an angle.
    if (std::abs(sx) < 0.99999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Looking straight up or down: z and y turn about the same axis; all of it goes to y.
        y = std::atan2(-m[0][2], m[0][0]);
    }
    // Results lie from 0 up to but not including 360, so an x of -10 degrees comes back as 350.
    return {WrapDegrees(glm::degrees(x)), WrapDegrees(glm::degrees(y)), WrapDegrees(glm::degrees(z))};
}

}  // namespace engine
