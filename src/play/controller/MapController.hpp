#pragma once
// Builds the map of the room entered: the theme's music (only when the theme changes), the
// ground (a town's ready-made scene, or a field assembled by MapLoader), the portals at the
// edges, the minimap, the enter-map banner and the camera's bounds; keeps the room record it
// shows.
//
//   MapController::Instance()->Move(record);   // on entering a room on another map

#include <functional>
#include <memory>
#include <vector>

#include "engine/GameObject.hpp"
#include "engine/Handle.hpp"
#include "foundation/util/Singleton.hpp"
#include "network/records/zelk/ZelkRoomDetailData.hpp"

namespace Zelk::Scene::Play::Controller {

class MapController : public Zelk::Common::Util::Singleton<MapController> {
public:
    using MapHook = std::function<void(const Zelk::Network::Data::ZelkRoomDetailData&)>;

    // The minimap's MoveMap and the play HUD's enter-map banner, installed by them.
    MapHook miniMapMove;
    MapHook enterMapBanner;
    engine::Handle<engine::GameObject> mapObject;
    std::vector<engine::Handle<engine::GameObject>> portalList;
    engine::Handle<engine::GameObject> mapFX;
    std::shared_ptr<Zelk::Network::Data::ZelkRoomDetailData> currentMapData;

    // Builds the map of `data`; a null record is ignored (logged).
    void Move(std::shared_ptr<Zelk::Network::Data::ZelkRoomDetailData> data);
    // The map id of the map built, -1 before the first.
    int CurLocationMapId() const { return currentMapData ? currentMapData->mapId : -1; }
    // How many maps were built (for tests and overlays).
    int builds = 0;

private:
    void BuildGround(const Zelk::Network::Data::ZelkRoomDetailData& data);
    void BuildPortals(const Zelk::Network::Data::ZelkRoomDetailData& data);
};

}  // namespace Zelk::Scene::Play::Controller
