#pragma once
// The settings of one camera shake: what it moves (position or rotation), how far and how
// fast its noise goes, how long it lasts and how its strength runs over its life.

#include <memory>

#include "engine/AnimationCurve.hpp"

namespace Zelk::Scene::Play {

class ShakeTransformEventData {
public:
    enum class Target { Position = 0, Rotation = 1 };

    Target target = Target::Position;
    float amplitude = 1;
    float frequency = 1;
    float duration = 1;
    // Strength by life fraction: rises from 0 to full at 0.2 and fades to 0 at the end.
    engine::AnimationCurve blendOverLifeTime = DefaultBlendCurve();

    void Initialize(float amplitude, float frequency, float duration, engine::AnimationCurve blendOverLifeTime,
                    Target target);

    static engine::AnimationCurve DefaultBlendCurve();
};

}  // namespace Zelk::Scene::Play
