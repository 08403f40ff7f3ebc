#pragma once
// The effect templates, built in code from particle systems: the character effects
// ("Prefabs/FX/Character/" + the effect's name), the dropped items' grade glows
// ("Prefabs/FX/Character/FX_PRF_ST_DropItem02" to "...06"), the projectiles
// ("Prefabs/Fx/Projectile/..."), and the hit and vanishing effects ("Prefabs/Fx/Hit/...").
// Every object of an effect carries a particle system; the one on the effect's root lasts
// longest and destroys the effect when it is done, so nothing else has to end one. The glows
// and projectiles loop and end with their object.

#include <string>

namespace Zelk::Scene::Play::Visual {

inline constexpr const char* kCharacterFXFolder = "Prefabs/FX/Character/";
inline constexpr const char* kProjectileFolder = "Prefabs/Fx/Projectile/";
inline constexpr const char* kHitFolder = "Prefabs/Fx/Hit/";

// The hit effects and projectiles that have templates (the sample attack table names them).
inline constexpr const char* kSampleHits[] = {"Spark", "Dust", "Puff"};
inline constexpr const char* kSampleProjectiles[] = {"Pebble"};
inline constexpr int kGlowGrades = 5;  // item grades 1 to 5

// The glow of an item of `grade`: grade + 1 in two digits (grade 1: "...DropItem02").
std::string DropItemGlowPath(int grade);

void RegisterEffectTemplates();

}  // namespace Zelk::Scene::Play::Visual
