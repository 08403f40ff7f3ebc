/*
 * Simulates sprite particles and turns them into one mesh per emitter. Play starts a run, Update
 * advances it through Simulate by the frame time, and AppendMeshes reads the live particles
 * without changing them. Two flags carry the state: emitting_ says that new particles may appear,
 * while playing_ stays set until emission has ended and the last particle is gone.
 */
#include "engine/render/ParticleEmitter.hpp"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.hpp"
#include "engine/Time.hpp"
#include "engine/world/Transform.hpp"

namespace engine {

Task<void> ParticleEmitter::Start() {
    // A run already begun by an earlier Play is not restarted.
    if (playOnAwake && !playing_) Play();
    return {};
}

void ParticleEmitter::Update() { Simulate(static_cast<float>(Time::DeltaTime())); }

void ParticleEmitter::Play() {
    // Seeding again makes every run repeat the same random sequence, so it must come before the
    // burst. Particles still alive from an earlier run stay.
    random_.seed(seed);
    time_ = 0;
    owed_ = 0;
    playing_ = true;
    emitting_ = true;
    Emit(burst);
}

void ParticleEmitter::Stop() { emitting_ = false; }

void ParticleEmitter::Clear() { particles_.clear(); }

void ParticleEmitter::Emit(int count) {
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    for (int i = 0; i < count; ++i) {
        Particle p;
        // The angle is centred on +y: a spread of 90 gives -45 to 45 degrees, and -45 points up
        // and to the right.
        const float angle = glm::radians((unit(random_) - 0.5f) * spreadDegrees);
        p.velocity = glm::vec2(-std::sin(angle), std::cos(angle)) * speed;
        p.spin = rotationSpeed * (unit(random_) < flipRotation ? -1.0f : 1.0f);
        p.lifetime = lifetime;
        p.size = size;
        particles_.push_back(p);
    }
}

void ParticleEmitter::Simulate(float seconds) {
    if (seconds < 0) return;
    // Existing particles move before new ones are emitted, so a new particle is first drawn at the
    // origin with age 0.
    for (Particle& p : particles_) {
        p.age += seconds;
        p.velocity.y -= gravity * seconds;
        p.position += p.velocity * seconds;
        p.rotation += p.spin * seconds;
    }
    particles_.erase(std::remove_if(particles_.begin(), particles_.end(), [](const Particle& p) { return p.age >= p.lifetime; }),
                     particles_.end());
    if (!playing_) return;
    if (emitting_) {
        const float before = time_;
        time_ += seconds;
        float active = seconds;
        if (!loop && time_ >= duration) {
            // The last step counts just the time left in the run: with a duration of 1, a step of
            // 0.25 from 0.9 emits for 0.1 seconds.
            active = std::max(0.0f, duration - before);
            emitting_ = false;
        }
        // The fraction is carried over so that slow rates work at high frame rates. At rate 10, a
        // step of 0.25 owes 2.5: two are emitted and 0.5 stays, so the next step emits three.
        owed_ += rate * active;
        const int count = static_cast<int>(owed_);
        owed_ -= static_cast<float>(count);
        Emit(count);
        // The check on duration keeps fmod from dividing by zero.
        if (loop && time_ >= duration && duration > 0) {
            time_ = std::fmod(time_, duration);
            Emit(burst);
        }
    }
    if (!emitting_ && particles_.empty()) {
        playing_ = false;
        if (destroyWhenDone) Destroy(gameObject());
    }
}

void ParticleEmitter::AppendMeshes(std::vector<WorldMesh>& out) const {
    if (particles_.empty() || sprite.Empty()) return;
    const glm::mat4 toWorld = Transform::Of(gameObject()).LocalToWorldMatrix();
    const float mirror = flipX ? -1.0f : 1.0f;
    WorldMesh mesh;
    mesh.sprite = sprite.key;
    for (const Particle& p : particles_) {
        // A lifetime of zero would divide by zero, so it takes the end colour.
        const float t = p.lifetime > 0 ? std::clamp(p.age / p.lifetime, 0.0f, 1.0f) : 1.0f;
        const Rgba color{startColor.r + (endColor.r - startColor.r) * t, startColor.g + (endColor.g - startColor.g) * t,
                         startColor.b + (endColor.b - startColor.b) * t, startColor.a + (endColor.a - startColor.a) * t};
        const float a = glm::radians(p.rotation);
        const glm::vec2 right = glm::vec2(std::cos(a), std::sin(a)) * (p.size * 0.5f);
        const glm::vec2 up = glm::vec2(-std::sin(a), std::cos(a)) * (p.size * 0.5f);
        const glm::vec2 local[4] = {p.position - right - up, p.position + right - up, p.position + right + up, p.position - right + up};
        glm::vec3 corners[4];
        // Mirroring happens in local space before the transform, so paths, rotation and the sprite
        // image flip together.
        for (int i = 0; i < 4; ++i) corners[i] = glm::vec3(toWorld * glm::vec4(local[i].x * mirror, local[i].y, 0.0f, 1.0f));
        mesh.AddQuad(corners, sprite.uvMin, sprite.uvMax, color);
    }
    AppendWithEffects(std::move(mesh), out);
}

}  // namespace engine
