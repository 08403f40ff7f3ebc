#pragma once
// The enter-map banner: the map's name, a discovered mark and a 5 x 5 small map of the
// surroundings in the world-map grid, faded in and out at every map entry.
//
//   banner.EnterMap(room);        // name, small map, then 0.3 s in, 1.5 s held, 0.3 s out
//   banner.DiscoveredMap(mapId);  // the mark, kept while the banner shows that map

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "engine/Component.hpp"
#include "engine/GameObject.hpp"
#include "engine/Handle.hpp"
#include "engine/Tween.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "network/records/zelk/WorldmapData.hpp"
#include "network/records/zelk/ZelkRoomDetailData.hpp"

namespace Zelk::Scene::Play::UI {

// One marker of the small map: one image per marker kind, the shown one tinted.
class MarkerItem : public engine::Component {
public:
    std::vector<engine::Handle<engine::Image>> images;
    int prevType = -1;

    void SetData(int kind, engine::Color color);
};

// One tile of the small map: a wall, portal and security object per side.
class EnterMapTile : public engine::Component {
public:
    enum class PortalDirection { North = 0, East = 1, South = 2, West = 3 };
    enum class PortalType { Wall = 0, Portal = 1, Security = 2, Max = 3 };

    // 3 x direction + type.
    std::vector<engine::Handle<engine::GameObject>> wallPortalList;
    std::shared_ptr<Zelk::Network::Data::WorldmapData> worldMapData;

    void SetData(std::shared_ptr<Zelk::Network::Data::WorldmapData> node);
};

class UIAnim_EnterMap : public engine::Component {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/View/EnterMapUI";
    // Object types that give a node marker kind 1 and 2.
    static constexpr int32_t kMarkerObjectTypeA = 53;
    static constexpr int32_t kMarkerObjectTypeB = 55;
    static void RegisterTemplate();

    engine::Handle<engine::CanvasGroup> canvasEnterMap;
    engine::Handle<engine::GameObject> discoverObj;
    engine::Handle<engine::Text> mapNameText;
    engine::Handle<engine::GameObject> tileParent;  // 25 tiles, row by row
    engine::Handle<engine::RectTransform> currentLocatedMarker;
    engine::Handle<engine::Image> currentLocatedImage;
    engine::Handle<engine::GameObject> markerParent;
    std::function<MarkerItem&(engine::GameObject& parent)> markerPrefab;
    std::array<engine::Color, 3> markerColors{engine::Color{187 / 255.0f, 251 / 255.0f, 62 / 255.0f, 1},
                                              engine::Color{255 / 255.0f, 199 / 255.0f, 71 / 255.0f, 1},
                                              engine::Color{30 / 255.0f, 29 / 255.0f, 37 / 255.0f, 1}};
    int prevMapId = 0;

    void EnterMap(const Zelk::Network::Data::ZelkRoomDetailData& roomData);
    void DiscoveredMap(int mapId);
    void SetTileMiniMap(int mapId);

    // The running fade, for tests.
    const engine::Sequence& Fade() const { return fade; }

private:
    engine::Sequence fade;
};

}  // namespace Zelk::Scene::Play::UI
