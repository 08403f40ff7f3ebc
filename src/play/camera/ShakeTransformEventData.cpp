/*
 * Fills in a shake's settings and builds the strength curve used by default.
 */
#include "play/camera/ShakeTransformEventData.hpp"

namespace Zelk::Scene::Play {

void ShakeTransformEventData::Initialize(float amplitude_, float frequency_, float duration_,
                                         engine::AnimationCurve blendOverLifeTime_, Target target_) {
    amplitude = amplitude_;
    frequency = frequency_;
    duration = duration_;
    blendOverLifeTime = std::move(blendOverLifeTime_);
    target = target_;
}

engine::AnimationCurve ShakeTransformEventData::DefaultBlendCurve() {
    // The keys at 0, 0.2 and 1 hold 0, 1 and 0, so a 2 second shake peaks after 0.4 seconds.
    return engine::AnimationCurve{{{0.0f, 0.0f, 0.0f, 12.566371f}, {0.2f, 1.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f, 0.0f}}};
}

}  // namespace Zelk::Scene::Play
