#pragma once
// The models of the room's other members, built in code from shape sprites: the monsters
// ("Prefabs/Character/Monster/" + model resource), whose sprites share a material with
// "_HitAlpha" for the hit flash, except the ore's, which flashes by colour (the creatures also
// carry an animator with the sample actions "Bite" and "Pounce" as triggers); the NPCs and world
// objects ("Prefabs/Character/NPC/" + model resource), the NPC portraits (the same folder +
// portrait resource, each with its RenderTextureOffset) and the portrait stage
// "Prefabs/ObjectRenderTexture".

namespace Zelk::Scene::Play::Visual {

inline constexpr const char* kMonsterModelFolder = "Prefabs/Character/Monster/";
inline constexpr const char* kNpcModelFolder = "Prefabs/Character/NPC/";
inline constexpr const char* kObjectRenderTexturePath = "Prefabs/ObjectRenderTexture";

// The model resources that have templates (the sample tables name them).
inline constexpr const char* kSampleMonsters[] = {"Mudpup", "BurrBeetle", "OldTom", "Ore_01"};
inline constexpr const char* kSampleNpcs[] = {"Baker", "Signpost"};
inline constexpr const char* kSamplePortraits[] = {"Baker_Portrait"};

void RegisterObjectModelTemplates();

}  // namespace Zelk::Scene::Play::Visual
