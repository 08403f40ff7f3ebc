#pragma once
// A small particle system of sprite quads on the object's transform (particles live in its
// local space and move with it). Playing runs for `duration` seconds, emitting `rate`
// particles a second plus `burst` at the start; each flies from the origin at `speed` units a
// second in a direction within `spreadDegrees` of the local +y, turns at `rotationSpeed`
// degrees a second (the other way for the `flipRotation` share of them), fades from
// `startColor` to `endColor` and is gone after `lifetime` seconds. `flipX` mirrors the whole
// system. Once a run that does not loop is over and its last particle is gone, the emitter
// stops, and with `destroyWhenDone` its object is destroyed.

#include <cstdint>
#include <random>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/Renderer.hpp"
#include "engine/render/SpriteFrame.hpp"

namespace engine {

struct Particle {
    glm::vec2 position{0.0f};  // local units
    glm::vec2 velocity{0.0f};
    float rotation = 0;        // degrees
    float spin = 0;            // degrees a second
    float age = 0;
    float lifetime = 1;
    float size = 1;
};

class ParticleEmitter : public Renderer {
public:
    SpriteFrame sprite;
    float duration = 1;
    bool loop = false;
    bool playOnAwake = true;  // plays at the start of its first frame
    float rate = 10;
    int burst = 0;
    float lifetime = 1;
    float speed = 1;
    float spreadDegrees = 360;
    float size = 0.2f;  // world units of a particle's side
    float rotationSpeed = 0;
    float flipRotation = 0;  // 0..1
    float gravity = 0;       // units a second squared, along local -y
    Rgba startColor;
    Rgba endColor{1, 1, 1, 0};
    bool flipX = false;
    bool destroyWhenDone = false;
    uint32_t seed = 1;

    void Play();
    void Stop();  // no more emission; live particles finish
    void Clear();
    bool IsPlaying() const { return playing_; }
    bool IsAlive() const { return playing_ || !particles_.empty(); }
    const std::vector<Particle>& Particles() const { return particles_; }

    // One step of `seconds` (the frame's Update calls it with the frame time).
    void Simulate(float seconds);
    void AppendMeshes(std::vector<WorldMesh>& out) const override;

protected:
    Task<void> Start() override;
    void Update() override;

private:
    void Emit(int count);

    std::mt19937 random_;
    std::vector<Particle> particles_;
    float time_ = 0;
    float owed_ = 0;  // fractions of particles not emitted yet
    bool playing_ = false;
    bool emitting_ = false;
};

}  // namespace engine
