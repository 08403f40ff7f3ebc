/*
 * Each fixed step puts the rig at its target's position plus the offset, clamped to the bounds,
 * and only then steps the shake, so the shake's offset lands on top of the clamped position.
 * Without a live target the step ends early and the shake is not stepped either.
 */
#include "play/camera/FollowCamera.hpp"

#include "engine/world/Transform.hpp"
#include "play/camera/CameraMath.hpp"

namespace Zelk::Scene::Play {

void FollowCamera::Awake() {
    camera_ = gameObject().GetComponent<engine::Camera>();
    originPos = engine::Transform::Of(gameObject()).Position();
}

void FollowCamera::SetTarget(engine::GameObject* newTarget) {
    target = newTarget;
    if (newTarget == nullptr) return;
    // Takes the target's position as it is, z included; originPos keeps its old value until
    // ClampPosition next runs.
    engine::Transform::Of(gameObject()).SetPosition(engine::Transform::Of(*newTarget).Position());
}

void FollowCamera::SetBound(glm::vec2 horizontal, glm::vec2 vertical) {
    horizontalBound = horizontal;
    verticalBound = vertical;
}

void FollowCamera::ClampPosition(glm::vec3 next) {
    glm::vec3 position = ClampCameraPosition(next, horizontalBound, verticalBound);
    engine::Transform::Of(gameObject()).SetPosition(position);
    // Stored before the shake is stepped, so it holds the unshaken position.
    originPos = position;
}

void FollowCamera::FixedUpdate() {
    // A destroyed target reads as none: the camera stays where it was.
    engine::GameObject* followed = target.Get();
    if (followed == nullptr || followed->IsDestroying()) return;
    ClampPosition(engine::Transform::Of(*followed).Position() + offset);
    if (auto* shake = shakeTf.Get()) shake->ShakeFixedUpdate();
}

}  // namespace Zelk::Scene::Play
