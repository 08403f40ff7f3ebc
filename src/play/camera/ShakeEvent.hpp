#pragma once
// One running shake: its remaining time and a point walking through Perlin noise, one noise
// channel per axis, scaled by the amplitude and the blend curve over its life.

#include <memory>
#include <random>
#include <vector>

#include <glm/vec3.hpp>

#include "play/camera/ShakeTransformEventData.hpp"

namespace Zelk::Scene::Play {

class ShakeEvent {
public:
    // The noise offsets start uniformly random in 0 .. 32 on each axis.
    explicit ShakeEvent(std::shared_ptr<const ShakeTransformEventData> data);
    ShakeEvent(std::shared_ptr<const ShakeTransformEventData> data, std::mt19937& random);
    ShakeEvent(std::shared_ptr<const ShakeTransformEventData> data, glm::vec3 noiseOffset);

    float duration = 0;
    float timeRemaining = 0;
    std::shared_ptr<const ShakeTransformEventData> data;
    glm::vec3 noiseOffset{0.0f};
    glm::vec3 noise{0.0f};

    ShakeTransformEventData::Target target() const { return data->target; }
    bool IsAlive() const { return timeRemaining > 0; }
    // One fixed step of `dt` seconds: moves through the noise and sets `noise`.
    void Update(float dt);
};

// Perlin noise of (x, y) mapped to about 0 .. 1.
float PerlinNoise01(float x, float y);

struct ShakeSums {
    glm::vec3 position{0.0f};
    glm::vec3 rotation{0.0f};
};

// Steps every event from the last to the first, removes the ones whose time ran out (their
// last noise still counts) and sums the noises by target.
ShakeSums StepShakes(std::vector<ShakeEvent>& events, float dt);

}  // namespace Zelk::Scene::Play
