#pragma once
// The map templates, drawn in code from shape sprites: for every field theme and level the
// ten parts (ground squares in the theme's colour, darker edge and corner pieces with box
// colliders on the "Collider" layer, and the tile set), a ready-made ground for every town,
// the arched portals with their "FXRoot", and the portal effects by target theme and side.

namespace Zelk::Scene::Play {

// The highest theme level that has field parts.
inline constexpr int kMaxThemeLevel = 5;
// The ready-made towns' size in world units.
inline constexpr int kTownWidth = 60;
inline constexpr int kTownHeight = 40;

void RegisterMapTemplates();

}  // namespace Zelk::Scene::Play
