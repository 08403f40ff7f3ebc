#pragma once
// The set-up of the scene "PlayScene".

namespace engine {
class GameObject;
}

namespace Zelk::Scene::Play {

// The play world's objects: the camera rig, the member root, the play scene's controller, the
// map controller, the HUD's controller with the "World Canvas", and the HUD's "Move" stick
// under `hud` (a UI object of the scene's canvas; a canvas of its own when null). Registers the
// member templates.
void BuildPlayWorld(engine::GameObject* hud);

// The scene's screen stack and system overlay (toast, loading cover, the lost-connection notice)
// and, under its canvas, the HUD object drawn below the screens it opens; returns the HUD.
engine::GameObject& BuildPlaySceneUI();

// Registers "PlayScene" (replacing a set-up registered before).
void RegisterPlayScene();

}  // namespace Zelk::Scene::Play
