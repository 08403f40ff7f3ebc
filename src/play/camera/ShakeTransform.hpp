#pragma once
// Shakes its object by noise-driven events: each fixed step the live events' noises are summed
// by target; the position sum is added to the local position (the follower puts the object
// back every step, so a position offset lasts one step), and the rotation sum is the offset
// of the local Euler angles from the pose they had before the shake, so a finished rotation
// shake leaves no tilt behind.

#include <memory>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/Component.hpp"
#include "play/camera/ShakeEvent.hpp"

namespace Zelk::Scene::Play {

class ShakeTransform : public engine::Component {
public:
    std::vector<ShakeEvent> shakeEvents;

    void AddShakeEvent(std::shared_ptr<const ShakeTransformEventData> data);
    void AddShakeEvent(float amplitude, float frequency, float duration, engine::AnimationCurve blendOverLifeTime,
                       ShakeTransformEventData::Target target);
    // One fixed step of every event (called by the camera follower only).
    void ShakeFixedUpdate();

private:
    glm::vec3 appliedRotation_{0.0f};
};

}  // namespace Zelk::Scene::Play
