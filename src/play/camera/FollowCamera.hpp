#pragma once
// The play camera's rig: it follows its target in the fixed step, held inside the map's
// bounds, and then lets its shake add the step's offset.
//
//   followCamera->SetBound({0, width / 10000.0f}, {0, height / 10000.0f});
//   followCamera->SetTarget(&player->gameObject());   // jumps there at once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/Component.hpp"
#include "engine/GameObject.hpp"
#include "engine/Handle.hpp"
#include "engine/camera/Camera.hpp"
#include "play/camera/ShakeTransform.hpp"

namespace Zelk::Scene::Play {

class FollowCamera : public engine::Component {
public:
    engine::Handle<ShakeTransform> shakeTf;
    engine::Handle<engine::GameObject> target;
    glm::vec3 offset{0.0f, 0.0f, -10.0f};
    glm::vec2 horizontalBound{0.0f};
    glm::vec2 verticalBound{0.0f};
    glm::vec3 originPos{0.0f};

    engine::Camera* Camera() const { return camera_.Get(); }

    // Follows `newTarget` (null: nothing); the rig jumps to its position at once, the offset
    // and bounds applying from the next fixed step.
    void SetTarget(engine::GameObject* newTarget);
    void SetTarget(const engine::Component* member) { SetTarget(member ? &member->gameObject() : nullptr); }
    engine::GameObject* Target() const { return target.Get(); }
    void SetBound(glm::vec2 horizontal, glm::vec2 vertical);
    // Holds `next` inside the bounds, moves the rig there and keeps it in originPos.
    void ClampPosition(glm::vec3 next);

protected:
    void Awake() override;
    void FixedUpdate() override;

private:
    engine::Handle<engine::Camera> camera_;
};

}  // namespace Zelk::Scene::Play
