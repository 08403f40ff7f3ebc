/*
 * Drives the banner shown on entering a map. EnterMap sets the name, has SetTileMiniMap rebuild
 * the small map around that map's node, then restarts the fade; DiscoveredMap only switches the
 * mark on and remembers its map. The small map reads the session's world-map grid: each of its
 * tiles passes its node to an EnterMapTile for walls and portals, and nodes worth marking get a
 * MarkerItem from a pool that is reused from one entry to the next.
 */
#include "play/ui/UIAnim_EnterMap.hpp"

#include <algorithm>
#include <string_view>

#include "engine/ui/UiTweens.hpp"
#include "login/session/SessionManager.hpp"
#include "play/controller/MapController.hpp"
#include "play/map/MapThemeName.hpp"

namespace Zelk::Scene::Play::UI {

namespace {

constexpr engine::Color kWhite{1, 1, 1, 1};

bool EndsWith(std::string_view text, std::string_view tail) {
    // The size is tested first because the subtraction is unsigned: a text shorter than the tail
    // would wrap to a huge offset and make substr throw.
    return text.size() >= tail.size() && text.substr(text.size() - tail.size()) == tail;
}

bool Lists(const std::vector<int32_t>& ids, int32_t id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }

}  // namespace

// Only the image shown last is hidden, so the images must all start inactive. A kind outside the
// list shows none; it is still stored, and the range check skips it on the next call.
void MarkerItem::SetData(int kind, engine::Color color) {
    if (prevType >= 0 && prevType < static_cast<int>(images.size())) {
        if (auto* old = images[static_cast<size_t>(prevType)].Get()) old->gameObject().SetActive(false);
    }
    if (kind >= 0 && kind < static_cast<int>(images.size())) {
        if (auto* image = images[static_cast<size_t>(kind)].Get()) {
            image->gameObject().SetActive(true);
            image->color = color;
        }
    }
    prevType = kind;
}

void EnterMapTile::SetData(std::shared_ptr<Zelk::Network::Data::WorldmapData> node) {
    worldMapData = std::move(node);
    // A null node is stored, but the walls and portals keep their last look.
    if (!worldMapData) return;
    const int32_t levels[4] = {worldMapData->northPortalLevel, worldMapData->eastPortalLevel,
                               worldMapData->southPortalLevel, worldMapData->westPortalLevel};
    constexpr int kPerSide = static_cast<int>(PortalType::Max);
    for (int side = 0; side < 4; ++side) {
        // Level -1 is a wall, anything else a portal, and above 0 a portal with security. So 0
        // shows the portal alone, and 3 shows portal and security together.
        const bool shown[kPerSide] = {levels[side] == -1, levels[side] != -1, levels[side] > 0};
        for (int type = 0; type < kPerSide; ++type) {
            // South's security object, for example, is 3 x 2 + 2 = 8. A list that is too short
            // just leaves the later sides untouched.
            const auto index = static_cast<size_t>(kPerSide * side + type);
            if (index >= wallPortalList.size()) continue;
            if (auto* object = wallPortalList[index].Get()) object->SetActive(shown[type]);
        }
    }
}

void UIAnim_EnterMap::EnterMap(const Zelk::Network::Data::ZelkRoomDetailData& roomData) {
    // prevMapId is written by DiscoveredMap alone, so entering the discovered map again keeps the
    // mark, and entering any other map clears it.
    if (prevMapId != roomData.mapId) {
        if (auto* mark = discoverObj.Get()) mark->SetActive(false);
    }
    if (auto* name = mapNameText.Get()) name->SetText(roomData.mapName);
    SetTileMiniMap(roomData.mapId);
    // A banner of the map entered before may still be running: this one replaces it.
    fade.Kill();
    auto* group = canvasEnterMap.Get();
    if (group == nullptr) return;
    fade = engine::NewSequence();
    fade.SetLink(*this);
    fade.Append(engine::FadeTo(*group, 1.0f, 0.3)).AppendInterval(1.5).Append(engine::FadeTo(*group, 0.0f, 0.3));
}

void UIAnim_EnterMap::DiscoveredMap(int mapId) {
    if (auto* mark = discoverObj.Get()) mark->SetActive(true);
    prevMapId = mapId;
}

void UIAnim_EnterMap::SetTileMiniMap(int mapId) {
    auto* tiles = tileParent.Get();
    if (tiles == nullptr) return;
    const auto& grid = SessionManager::Instance()->WorldMapDatasColRow;
    const Zelk::Network::Data::WorldmapData* centre = nullptr;
    // The grid is keyed by position, so finding a map by its id means walking through the nodes.
    for (const auto& [key, node] : grid) {
        if (node && node->mapId == mapId) {
            centre = node.get();
            break;
        }
    }
    // The grid's (0, 0) holds no map of its own: a banner there, or for an unknown map, shows
    // no small map.
    if (centre == nullptr || (centre->rowIndex == 0 && centre->colIndex == 0)) {
        tiles->SetActive(false);
        return;
    }
    auto* markers = markerParent.Get();
    if (markers != nullptr) {
        // Markers are hidden, not destroyed: the loop below takes them again from the first child
        // on, and those it doesn't need stay hidden.
        for (auto* marker : markers->Children()) marker->SetActive(false);
    }
    tiles->SetActive(true);
    if (auto* here = currentLocatedImage.Get()) here->color = kWhite;
    auto* mapController = Controller::MapController::Instance();
    const int currentMap = mapController != nullptr ? mapController->CurLocationMapId() : -1;
    size_t markerCount = 0;
    for (int r = -2; r <= 2; ++r) {
        for (int c = -2; c <= 2; ++c) {
            const int row = centre->rowIndex + r;
            const int col = centre->colIndex + c;
            if (row == 0 && col == 0) {
                // The grid's (0, 0) is no map: its tile is hidden too.
                if (auto* tile = tiles->Child(static_cast<size_t>(5 * (r + 2) + (c + 2)))) tile->SetActive(false);
                continue;
            }
            // Tiles run row by row from the upper left offset (-2, -2): offset (-1, 1) is child 5
            // x 1 + 3 = 8, and the centre is child 12.
            auto* tileObject = tiles->Child(static_cast<size_t>(5 * (r + 2) + (c + 2)));
            if (tileObject == nullptr) continue;
            // The key holds the row in x and the column in y; swapping them would mirror the map.
            const auto found = grid.find(engine::Vector2(static_cast<float>(row), static_cast<float>(col)));
            const bool exists = found != grid.end() && found->second != nullptr;
            tileObject->SetActive(exists);
            if (!exists) continue;
            const auto& node = found->second;
            if (auto* tile = tileObject->GetComponent<EnterMapTile>()) tile->SetData(node);
            auto* tileRect = tileObject->GetComponent<engine::RectTransform>();
            // The position marker follows the map the player is on, which may differ from the
            // centre. If that map is not among the 25 tiles, the marker stays where it was.
            if (node->mapId == currentMap && tileRect != nullptr) {
                if (auto* here = currentLocatedMarker.Get()) here->anchoredPosition = tileRect->anchoredPosition;
            }
            int kind = -1;
            engine::Color color = kWhite;
            // The first match wins: a town that also holds object type 53 gets kind 0, and a node
            // with both 53 and 55 gets kind 1.
            if (EndsWith(MapThemeName(static_cast<Zelk::Network::MetaData::MapTheme>(node->mapTheme)), "TOWN")) {
                kind = 0;
                color = markerColors[0];
            } else if (Lists(node->objectTypeIdList, kMarkerObjectTypeA)) {
                kind = 1;
                color = markerColors[0];
            } else if (Lists(node->objectTypeIdList, kMarkerObjectTypeB)) {
                kind = 2;
                color = markerColors[1];
            }
            // At the centre the kind's colour goes to the location image, and the marker on top
            // takes the third colour instead. Without a kind, the image stays white and no marker
            // is placed.
            if (r == 0 && c == 0) {
                if (auto* here = currentLocatedImage.Get()) here->color = color;
                color = markerColors[2];
            }
            if (kind < 0 || markers == nullptr) continue;
            MarkerItem* marker = nullptr;
            // Existing children are used up first; the factory is called only when more markers
            // are needed than any earlier entry made.
            if (markerCount < markers->ChildCount()) {
                marker = markers->Child(markerCount)->GetComponent<MarkerItem>();
            } else if (markerPrefab) {
                marker = &markerPrefab(*markers);
            }
            // Counted even when no MarkerItem was found, so the next node moves on to the next
            // child instead of meeting the same one again.
            ++markerCount;
            if (marker == nullptr) continue;
            marker->gameObject().SetActive(true);
            marker->SetData(kind, color);
            auto* markerRect = marker->gameObject().GetComponent<engine::RectTransform>();
            // Copying the anchored position lines up only while tiles and markers have matching
            // anchors and parents of the same frame.
            if (markerRect != nullptr && tileRect != nullptr) markerRect->anchoredPosition = tileRect->anchoredPosition;
        }
    }
}

}  // namespace Zelk::Scene::Play::UI
