#pragma once
// The play scene with the screens' own scene components on top of the play world.

namespace engine {
class GameObject;
}

namespace Zelk::Screens {

// Registers the screens' templates built in code (channel, option and party widgets).
void RegisterScreenTemplates();

// The screens' components of the play scene (the party model, the player plate template); made
// after the play world, whose scene controller they follow. With a HUD object, also the HUD's
// channel label, option button and party panel under it.
void BuildPlayScreens(engine::GameObject* hud = nullptr);

// Registers "PlayScene" as the play world followed by the screens' components.
void RegisterPlayScene();

}  // namespace Zelk::Screens
