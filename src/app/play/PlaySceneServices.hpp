#pragma once
// What the layers below the play scene reach of it: the room registry (the local player's
// member and game index) and the play HUD's enter-map banner. The play scene implements the
// interfaces and installs providers here; until it does (or outside the play scene) the
// accessors give null, which callers treat as "no room entered" and "no play HUD".
//
//   if (auto* room = PlaySceneServices::Room(); room && room->IsMyIndex(gameIndex)) { ... }
//   if (auto* me = PlaySceneServices::Room() ? PlaySceneServices::Room()->MyMemberController() : nullptr)
//       me->InstantiateFX(CharacterFXPath::FX_PRF_C_LevelUp);

#include <functional>

#include "app/play/CharacterFXPath.hpp"
#include "engine/Math.hpp"

namespace Zelk::Scene::Play {

// The local player's world object (a UserController of the room registry), as far as the
// session and the sound player use it.
class IUserMember {
public:
    virtual ~IUserMember() = default;
    virtual int GameIndex() const = 0;
    // World position (x, y).
    virtual engine::Vector2 WorldPosition() const = 0;
    // GetBehaviour<FXLoadBehaviour>() then InstantiateFX(path); false when the member has no
    // such behaviour.
    virtual bool InstantiateFX(CharacterFXPath path) = 0;
};

// WorldPlayerSyncController as seen from below.
class IWorldPlayerSync {
public:
    virtual ~IWorldPlayerSync() = default;
    // A room was entered and `gameIndex` is the local player's index in it.
    virtual bool IsMyIndex(int gameIndex) const = 0;
    // The member under the room record's own index, when it is a player; else null.
    virtual IUserMember* MyMemberController() = 0;
};

// PlaySceneUIController as seen from below.
class IPlaySceneHud {
public:
    virtual ~IPlaySceneHud() = default;
    // Shows the map-discovered mark of the enter-map banner and remembers the map.
    virtual void DiscoveredMap(int mapId) = 0;
};

class PlaySceneServices {
public:
    using RoomProvider = std::function<IWorldPlayerSync*()>;
    using HudProvider = std::function<IPlaySceneHud*()>;

    // Null when no provider is installed or it has nothing.
    static IWorldPlayerSync* Room();
    static IPlaySceneHud* Hud();

    static void SetRoomProvider(RoomProvider provider);
    static void SetHudProvider(HudProvider provider);
    static void ResetForTests();
};

}  // namespace Zelk::Scene::Play
