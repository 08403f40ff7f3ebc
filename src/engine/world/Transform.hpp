#pragma once
// The place of a world object: a local position, rotation and scale relative to the nearest
// ancestor object that has a transform (none: the world), and the object's layer. World
// values are worked out from the chain of parents on every call, so a parent that moves
// carries its children along at once.
//
//   auto& t = engine::Transform::Of(go);
//   t.SetLocalEulerAngles({0, 0, 90});
//   glm::vec3 p = t.Position();

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/Component.hpp"

namespace engine {

class GameObject;

class Transform : public Component {
public:
    // The object's transform, added when it has none.
    static Transform& Of(GameObject& object);

    glm::vec3 localPosition{0.0f};
    glm::quat localRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 localScale{1.0f};
    int layer = 0;  // see Layers

    // The transform of the nearest ancestor object that has one, or null.
    Transform* Parent() const;

    glm::mat4 LocalMatrix() const;
    glm::mat4 LocalToWorldMatrix() const;
    glm::mat4 WorldToLocalMatrix() const;

    glm::vec3 Position() const;
    void SetPosition(const glm::vec3& world);
    glm::quat Rotation() const;
    void SetRotation(const glm::quat& world);
    // The scale of the world matrix's axes (exact while no parent is rotated and skewed).
    glm::vec3 LossyScale() const;

    // Euler angles in degrees, each in [0, 360): rotation about z first, then x, then y.
    glm::vec3 LocalEulerAngles() const;
    void SetLocalEulerAngles(const glm::vec3& degrees);
    glm::vec3 EulerAngles() const;
    void SetEulerAngles(const glm::vec3& degrees);

    glm::vec3 TransformPoint(const glm::vec3& local) const;
    glm::vec3 InverseTransformPoint(const glm::vec3& world) const;
    glm::vec3 TransformDirection(const glm::vec3& local) const;
    glm::vec3 Right() const;
    glm::vec3 Up() const;
    glm::vec3 Forward() const;

    void Translate(const glm::vec3& worldOffset) { SetPosition(Position() + worldOffset); }
    // Sets the layer on this object and every descendant that has a transform.
    void SetLayerRecursively(int newLayer);
};

// Euler helpers shared with the animator: ZXY order, degrees, results in [0, 360).
glm::quat QuaternionFromEuler(const glm::vec3& degrees);
glm::vec3 EulerFromQuaternion(const glm::quat& rotation);
// `degrees` brought into [0, 360).
float WrapDegrees(float degrees);

}  // namespace engine
