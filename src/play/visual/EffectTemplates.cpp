/*
 * Registers the particle effects as templates built from code, with their looks written as Burst
 * values. Effect turns a root Burst and its children into a template that destroys itself once
 * played, which suits one-shot effects. The item glows and the pebble are registered directly
 * instead, because they loop and last until something else removes them. All of it has to be
 * registered before the first effect is instantiated, and the paths must equal those the callers
 * ask for.
 */
#include "play/visual/EffectTemplates.hpp"

#include <algorithm>
#include <vector>

#include <fmt/format.h>

#include "app/play/CharacterFXPath.hpp"
#include "engine/Resources.hpp"
#include "engine/render/ParticleEmitter.hpp"
#include "engine/world/Transform.hpp"
#include "foundation/Const.hpp"
#include "play/visual/ShapeParts.hpp"

namespace Zelk::Scene::Play::Visual {

namespace {

using engine::GameObject;
using engine::Rgba;

// One particle system's look.
struct Burst {
    // The tables below name only the fields that differ from these defaults. Designated
    // initialisers must follow the order of declaration, so moving a field here breaks the tables
    // that use it.
    float duration = 0.5f;
    // At 0 nothing flows out over time, and the system emits just its burst.
    float rate = 0;
    int burst = 10;
    float lifetime = 0.5f;
    float speed = 2;
    float spread = 360;
    float size = 0.2f;
    float gravity = 0;
    float spin = 0;
    Rgba start{1, 1, 1, 1};
    // Transparent white: a tinted system that sets no end colour drifts towards white while it
    // fades. Those that should keep their tint repeat it with alpha 0.
    Rgba end{1, 1, 1, 0};
    bool loop = false;
};

engine::ParticleEmitter& Emitter(GameObject& object, const Burst& b, bool disc = true) {
    auto& e = object.AddComponent<engine::ParticleEmitter>();
    e.sprite = disc ? Disc() : Box();
    e.duration = b.duration;
    e.rate = b.rate;
    e.burst = b.burst;
    e.lifetime = b.lifetime;
    e.speed = b.speed;
    e.spreadDegrees = b.spread;
    e.size = b.size;
    e.gravity = b.gravity;
    e.rotationSpeed = b.spin;
    e.startColor = b.start;
    e.endColor = b.end;
    e.loop = b.loop;
    // One order for every emitter; a caller that needs another layer changes it on the returned
    // reference.
    e.sortingOrder = 60;
    return e;
}

// An effect of a root system and further child systems. The root one is stretched to end
// after all of them and destroys the effect.
void Effect(const std::string& path, Burst root, std::vector<Burst> children = {}) {
    // The root has to outlast each child's last particle. A root lifetime of 0.4 beside a child of
    // 0.3 + 0.7 needs a duration of 1.0 - 0.4 = 0.6. The effects below are all long enough
    // already; a root with a rate would also emit for longer when stretched.
    for (const Burst& c : children) root.duration = std::max(root.duration, c.duration + c.lifetime - root.lifetime);
    // Both are captured by value, since the builder runs long after this call's arguments are
    // gone.
    engine::Resources::RegisterTemplate(path, [root, children](GameObject& object) {
        engine::Transform::Of(object);
        // Set on the root alone: if a child carried it, the child's end would not be the effect's.
        Emitter(object, root).destroyWhenDone = true;
        int n = 0;
        for (const Burst& c : children) {
            auto& child = Node(object, "Particle" + std::to_string(n++), {0, 0, 0});
            Emitter(child, c);
        }
    });
}

const Rgba kDust{0.75f, 0.68f, 0.55f, 0.8f};
const Rgba kGold{1, 0.85f, 0.3f, 1};
const Rgba kWhite{1, 1, 1, 1};

void RegisterCharacterEffects() {
    // Each path is the folder plus the enum value's own name, so renaming a value in
    // CharacterFXPath moves its effect to a new path.
    auto path = [](CharacterFXPath p) { return std::string(kCharacterFXFolder) + std::string(CharacterFXPathName(p)); };
    // Movement dust: a few small puffs drifting back and up.
    Effect(path(CharacterFXPath::FX_PRF_C_Move),
           {.duration = 0.1f, .burst = 3, .lifetime = 0.4f, .speed = 0.6f, .spread = 120, .size = 0.18f, .start = kDust, .end = {kDust.r, kDust.g, kDust.b, 0}});
    Effect(path(CharacterFXPath::FX_PRF_C_Teleport),
           {.duration = 0.6f, .rate = 30, .burst = 10, .lifetime = 0.6f, .speed = 3, .spread = 30, .size = 0.15f, .start = {0.5f, 0.8f, 1, 1}},
           {{.duration = 0.2f, .burst = 16, .lifetime = 0.5f, .speed = 2, .size = 0.25f, .start = kWhite}});
    Effect(path(CharacterFXPath::FX_PRF_C_LevelUp),
           {.duration = 1.2f, .rate = 25, .burst = 20, .lifetime = 0.9f, .speed = 2.5f, .spread = 50, .size = 0.2f, .spin = 180, .start = kGold},
           {{.duration = 0.3f, .burst = 24, .lifetime = 0.7f, .speed = 3.5f, .size = 0.3f, .start = kWhite, .end = {kGold.r, kGold.g, kGold.b, 0}}});
    // Positive gravity pulls the pieces of this burst down as they fly apart; the second death
    // below has none and keeps smoking for 0.6 s.
    Effect(path(CharacterFXPath::FX_PRF_C_Death01),
           {.duration = 0.3f, .burst = 24, .lifetime = 0.8f, .speed = 3, .size = 0.3f, .gravity = 3, .start = {0.35f, 0.35f, 0.4f, 1}});
    Effect(path(CharacterFXPath::FX_PRF_C_Death02),
           {.duration = 0.6f, .rate = 20, .burst = 12, .lifetime = 1, .speed = 1.5f, .spread = 40, .size = 0.35f, .start = {0.2f, 0.2f, 0.22f, 0.9f}},
           {{.duration = 0.2f, .burst = 10, .lifetime = 0.5f, .speed = 4, .size = 0.2f, .start = {1, 0.6f, 0.2f, 1}}});
    Effect(path(CharacterFXPath::FX_PRF_M_Death),
           {.duration = 0.3f, .burst = 20, .lifetime = 0.7f, .speed = 2.5f, .size = 0.28f, .start = {0.9f, 0.9f, 0.95f, 1}},
           {{.duration = 0.2f, .burst = 8, .lifetime = 0.6f, .speed = 1.2f, .spread = 60, .size = 0.4f, .start = kDust}});
    Effect(path(CharacterFXPath::FX_PRF_ST_GetItem),
           {.duration = 0.5f, .rate = 20, .burst = 8, .lifetime = 0.6f, .speed = 1.8f, .spread = 40, .size = 0.16f, .start = kGold},
           {{.duration = 0.2f, .burst = 6, .lifetime = 0.4f, .speed = 1, .size = 0.3f, .start = kWhite}});
}

// A soft ring of sparks under a dropped item, brighter for better grades.
void RegisterGlows() {
    // Ordered by grade from 1, read as colours[grade - 1].
    const Rgba colours[kGlowGrades] = {{0.5f, 1, 0.5f, 0.9f}, {0.4f, 0.7f, 1, 0.9f}, {0.8f, 0.45f, 1, 0.9f},
                                       {1, 0.75f, 0.2f, 1}, {1, 0.35f, 0.3f, 1}};
    for (int grade = 1; grade <= kGlowGrades; ++grade) {
        const Rgba c = colours[grade - 1];
        const std::string path = DropItemGlowPath(grade);
        engine::Resources::RegisterTemplate(path, [c, grade](GameObject& object) {
            // Shifted 0.2 down from the parent's origin, so that the sparks rise from beneath the
            // item.
            engine::Transform::Of(object).localPosition = {0, -0.2f, 0};
            // Better grades also spark more: grade 1 emits 6 a second, grade 3 emits 10. With a
            // burst of 0 and a loop the flow is even, without a puff at the start.
            auto& e = Emitter(object, {.duration = 1, .rate = 4.0f + 2.0f * static_cast<float>(grade), .burst = 0, .lifetime = 1.2f,
                                       .speed = 0.35f, .spread = 50, .size = 0.14f, .start = c, .end = {c.r, c.g, c.b, 0}, .loop = true});
            // Must come after Emitter, which has just set 60; 9 puts the glow on a much lower
            // layer than the other effects.
            e.sortingOrder = 9;
        });
    }
}

void RegisterAttackEffects() {
    // A pebble: a grey stone with a short trail of dust behind it.
    engine::Resources::RegisterTemplate(std::string(kProjectileFolder) + "Pebble", [](GameObject& object) {
        engine::Transform::Of(object);
        // Order 55 keeps the stone below its own dust, which Emitter puts at 60.
        Shape(object, "Stone", Disc(), {0, 0, 0}, {0.32f, 0.28f}, {0.55f, 0.52f, 0.5f, 1}, 55);
        auto& trail = Node(object, "Trail", {0, 0, 0});
        // Loops for as long as the projectile exists, and nothing in this template ends it:
        // whoever launches the pebble has to remove it.
        Emitter(trail, {.duration = 1, .rate = 30, .burst = 0, .lifetime = 0.25f, .speed = 0.3f, .size = 0.14f, .start = kDust, .loop = true});
    });
    // The child is a single large particle with speed 0, a flash that stands still for 0.2 s while
    // the sparks fly out of it.
    Effect(std::string(kHitFolder) + "Spark",
           {.duration = 0.15f, .burst = 12, .lifetime = 0.35f, .speed = 4, .size = 0.14f, .start = {1, 0.95f, 0.6f, 1}, .end = {1, 0.5f, 0.1f, 0}},
           {{.duration = 0.1f, .burst = 1, .lifetime = 0.2f, .speed = 0, .size = 0.8f, .start = {1, 1, 1, 0.8f}}});
    Effect(std::string(kHitFolder) + "Dust",
           {.duration = 0.2f, .burst = 8, .lifetime = 0.5f, .speed = 1.5f, .size = 0.26f, .start = kDust});
    // The pebble's end: it crumbles into a spray whose pieces all turn one way (the flip turns them back).
    Effect(std::string(kHitFolder) + "Puff",
           {.duration = 0.2f, .burst = 10, .lifetime = 0.4f, .speed = 2, .spread = 90, .size = 0.16f, .gravity = 4, .spin = 270,
            .start = {0.55f, 0.52f, 0.5f, 1}});
}

}  // namespace

std::string DropItemGlowPath(int grade) {
    // The number in the name is one above the grade and padded to two digits: grade 1 gives
    // FX_PRF_ST_DropItem02, grade 5 gives FX_PRF_ST_DropItem06.
    return fmt::format("{0}/Character/FX_PRF_ST_DropItem{1:02}", Quorlo::Common::Const::FXPath, grade + 1);
}

// The three groups write to different paths, so their order is free.
void RegisterEffectTemplates() {
    RegisterCharacterEffects();
    RegisterGlows();
    RegisterAttackEffects();
}

}  // namespace Zelk::Scene::Play::Visual
