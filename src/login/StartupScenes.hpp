#pragma once
// The set-ups of the client's scenes, registered with the engine by name.
namespace Zelk::Scene {

// The scene the client starts in.
inline constexpr const char* kFirstScene = "SplashScene";

// Registers "SplashScene" and "LoginScene" (a set-up already registered is left as it is).
void RegisterStartupScenes();

}  // namespace Zelk::Scene
