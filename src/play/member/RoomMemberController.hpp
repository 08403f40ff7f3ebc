#pragma once
// The base of every member of the current room: its game index, aim, model root and place in
// the world. Members are kept by the room registry (WorldPlayerSyncController) by game index.

#include <glm/glm.hpp>

#include "engine/GameObject.hpp"
#include "engine/Handle.hpp"
#include "engine/world/Transform.hpp"
#include "play/behaviour/base/ZelkBehaviourController.hpp"

class RoomMemberController : public Zelk::Scene::Play::Behaviour::Base::ZelkBehaviourController {
public:
    enum class UserType { TYPE_USER = 0, TYPE_MONSTER = 1, TYPE_ATTACK = 2, TYPE_OBJECT = 3 };

    int aimDegree = 0;   // degrees, 0 along +x, counter-clockwise
    int gameIndex = 0;
    engine::Handle<engine::GameObject> modelRoot;

    virtual UserType Type() const { return UserType::TYPE_USER; }
    engine::GameObject* ModelRoot() const { return modelRoot.Get(); }
    // (cos a, sin a, 0) of the aim angle.
    glm::vec3 getCurrentRotationDirection() const;

    // The member object's transform (made with the member).
    engine::Transform& Transform() const { return engine::Transform::Of(gameObject()); }
    glm::vec3 Position() const { return Transform().Position(); }
    void SetPosition(const glm::vec3& position) { Transform().SetPosition(position); }
    void Translate(const glm::vec3& offset) { Transform().Translate(offset); }
    // Local Euler angles in degrees, each in [0, 360).
    glm::vec3 EulerAngles() const { return Transform().LocalEulerAngles(); }
    void SetEulerAngles(const glm::vec3& degrees) { Transform().SetLocalEulerAngles(degrees); }

protected:
    void Awake() override { engine::Transform::Of(gameObject()); }
};
