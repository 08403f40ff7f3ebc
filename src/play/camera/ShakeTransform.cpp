/*
 * Collects shakes and, once per fixed step, moves its own transform by their summed noise.
 * Position is added to whatever the local position is, while rotation first takes off the offset
 * stored by the previous step.
 */
#include "play/camera/ShakeTransform.hpp"

#include "engine/GameObject.hpp"
#include "engine/Time.hpp"
#include "engine/world/Transform.hpp"

namespace Zelk::Scene::Play {

void ShakeTransform::AddShakeEvent(std::shared_ptr<const ShakeTransformEventData> data) {
    shakeEvents.emplace_back(std::move(data));
}

void ShakeTransform::AddShakeEvent(float amplitude, float frequency, float duration,
                                   engine::AnimationCurve blendOverLifeTime, ShakeTransformEventData::Target target) {
    auto data = std::make_shared<ShakeTransformEventData>();
    data->Initialize(amplitude, frequency, duration, std::move(blendOverLifeTime), target);
    AddShakeEvent(std::move(data));
}

void ShakeTransform::ShakeFixedUpdate() {
    ShakeSums sums = StepShakes(shakeEvents, static_cast<float>(engine::Time::kFixedDeltaTime));
    auto& t = engine::Transform::Of(gameObject());
    t.localPosition += sums.position;
    // Replace last step's rotation offset by this step's instead of piling them up.
    glm::vec3 basePose = t.LocalEulerAngles() - appliedRotation_;
    t.SetLocalEulerAngles(basePose + sums.rotation);
    // Has to equal what was just added: from a base of 0, offsets of 3 and then 5 give 3 and then
    // 3 - 3 + 5 = 5, not 8.
    appliedRotation_ = sums.rotation;
}

}  // namespace Zelk::Scene::Play
