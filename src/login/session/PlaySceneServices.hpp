#pragma once
// What the session needs of the play scene and of the scene switcher. The play scene and the
// application shell implement these and hand them to the session while they exist; without
// one, the session's calls into it do nothing.

#include <cstdint>
#include <optional>

namespace Zelk::Scene::Play {

// Character effect templates under "Prefabs/FX/Character/".
enum class CharacterFXPath : int32_t {
    FX_PRF_C_Move = 0,
    FX_PRF_C_Teleport = 1,
    FX_PRF_C_LevelUp = 2,
    FX_PRF_C_Death01 = 3,
    FX_PRF_C_Death02 = 4,
    FX_PRF_M_Death = 5,
    FX_PRF_ST_GetItem = 6,
};

}  // namespace Zelk::Scene::Play

// The room registry, the local player's world object and the play HUD, as far as the session
// uses them.
class IPlaySceneServices {
public:
    virtual ~IPlaySceneServices() = default;
    // True when a room was entered and `gameIndex` is the room's own index.
    virtual bool IsMyIndex(int gameIndex) const = 0;
    // The game index of the local player's member; nothing when it has none.
    virtual std::optional<int> MyMemberGameIndex() const = 0;
    // Spawns a character effect on the local player's member (nothing without one).
    virtual void InstantiateFXOnMyMember(Zelk::Scene::Play::CharacterFXPath fxPath) = 0;
    // Shows the map-discovered mark of the enter-map banner (nothing without a play HUD).
    virtual void DiscoveredMap(int mapId) = 0;
};

// The scene switcher as the session uses it.
class ISessionSceneLoader {
public:
    virtual ~ISessionSceneLoader() = default;
    virtual void LoadSplashScene() = 0;
};
