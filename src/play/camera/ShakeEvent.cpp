/*
 * Runs shakes one step at a time: Update spends an event's time, walks its noise coordinates
 * forward and leaves the weighted result in `noise`, and StepShakes adds these up per target while
 * dropping finished events. The constructors delegate down to the one taking a noise offset, which
 * replaces null data with default settings so that the rest can read `data` unchecked.
 */
#include "play/camera/ShakeEvent.hpp"

#include <glm/gtc/noise.hpp>
#include <glm/vec2.hpp>

namespace Zelk::Scene::Play {

namespace {
std::mt19937& SharedRandom() {
    static std::mt19937 random{std::random_device{}()};
    return random;
}
}  // namespace

ShakeEvent::ShakeEvent(std::shared_ptr<const ShakeTransformEventData> data_) : ShakeEvent(std::move(data_), SharedRandom()) {}

ShakeEvent::ShakeEvent(std::shared_ptr<const ShakeTransformEventData> data_, std::mt19937& random)
    : ShakeEvent(std::move(data_), glm::vec3{0.0f}) {
    std::uniform_real_distribution<float> offset{0.0f, 32.0f};
    noiseOffset = {offset(random), offset(random), offset(random)};
}

ShakeEvent::ShakeEvent(std::shared_ptr<const ShakeTransformEventData> data_, glm::vec3 noiseOffset_)
    : data(data_ ? std::move(data_) : std::make_shared<ShakeTransformEventData>()), noiseOffset(noiseOffset_) {
    duration = data->duration;
    timeRemaining = data->duration;
}

float PerlinNoise01(float x, float y) { return (glm::perlin(glm::vec2{x, y}) + 1.0f) * 0.5f; }

void ShakeEvent::Update(float dt) {
    timeRemaining -= dt;
    noiseOffset += glm::vec3{dt * data->frequency};
    // Taking off 0.5 centres the noise on zero, so an amplitude of 2 swings about one unit either
    // way.
    noise = glm::vec3{PerlinNoise01(noiseOffset.x, 0.0f), PerlinNoise01(noiseOffset.y, 1.0f),
                      PerlinNoise01(noiseOffset.z, 2.0f)} -
            glm::vec3{0.5f};
    noise *= data->amplitude;
    // A zero duration is over at once; its life fraction counts as complete.
    const float life = duration > 0 ? 1.0f - timeRemaining / duration : 1.0f;
    noise *= data->blendOverLifeTime.Evaluate(life);
}

ShakeSums StepShakes(std::vector<ShakeEvent>& events, float dt) {
    ShakeSums sums;
    // Counting down means an erase shifts only events already stepped, so none is skipped or
    // stepped twice.
    for (std::size_t i = events.size(); i-- > 0;) {
        ShakeEvent& e = events[i];
        e.Update(dt);
        // Noise and target are copied out first, because after the erase `e` no longer refers to
        // this event.
        const glm::vec3 noise = e.noise;
        const bool rotation = e.target() == ShakeTransformEventData::Target::Rotation;
        if (!e.IsAlive()) events.erase(events.begin() + static_cast<std::ptrdiff_t>(i));
        (rotation ? sums.rotation : sums.position) += noise;
    }
    return sums;
}

}  // namespace Zelk::Scene::Play
