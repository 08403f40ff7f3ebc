#pragma once
// The five member templates and where the play scene finds them.

namespace Zelk::Scene::Play {

inline constexpr const char* kUserRoot = "Prefabs/Controllers/UserRoot";
inline constexpr const char* kMonsterRoot = "Prefabs/Controllers/MonsterRoot";
inline constexpr const char* kObjectRoot = "Prefabs/Controllers/ObjectRoot";
inline constexpr const char* kItemRoot = "Prefabs/Controllers/ItemRoot";
inline constexpr const char* kAttackRoot = "Prefabs/Controllers/AttackRoot";

// Registers the five templates (each a root with its kind's controller and a "modelRoot"
// child; the user's also with "FXRoot" and "Foot" and a box for the touch ray). A template
// registered already is replaced.
void RegisterMemberTemplates();

}  // namespace Zelk::Scene::Play
