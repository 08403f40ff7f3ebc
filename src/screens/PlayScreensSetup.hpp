#pragma once
// The play scene with the screens' own scene components on top of the play world.

namespace Zelk::Screens {

// The screens' components of the play scene (the party model, the player plate template); made after the play world,
// whose scene controller they follow.
void BuildPlayScreens();

// Registers "PlayScene" as the play world followed by the screens' components.
void RegisterPlayScene();

}  // namespace Zelk::Screens
