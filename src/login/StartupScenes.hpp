#pragma once
// The set-ups of the client's scenes, registered with the engine by name, and the templates of
// the start-up screens.
namespace Zelk::Scene {

// The scene the client starts in.
inline constexpr const char* kFirstScene = "SplashScene";

// Registers "SplashScene" and "LoginScene" with the UI templates they use ("PlayScene" is the
// play scene's own).
void RegisterStartupScenes();

// The templates of the start-up screens ("Prefabs/UI/Popup/TermsPopup").
void RegisterStartupTemplates();

}  // namespace Zelk::Scene
