/*
 * Replaces the current map with that of another room in one call to Move, which runs the private
 * build steps in turn. Handles keep the ground and portals just built, so the next Move can
 * destroy them; a handle may have gone empty by then and is tested first.
 */
#include "play/controller/MapController.hpp"

#include <spdlog/spdlog.h>

#include "app/SoundController.hpp"
#include "engine/Resources.hpp"
#include "engine/world/Transform.hpp"
#include "play/camera/FollowCamera.hpp"
#include "play/map/MapLayout.hpp"
#include "play/map/MapLoader.hpp"
#include "play/map/MapThemeName.hpp"
#include "play/map/PortalPlacement.hpp"

namespace Zelk::Scene::Play::Controller {

using Zelk::Network::Data::ZelkRoomDetailData;

void MapController::Move(std::shared_ptr<ZelkRoomDetailData> data) {
    if (!data) {
        spdlog::error("MapController.Move: no room record");
        return;
    }
    // Compares with the record of the map being left, so it has to come before currentMapData is
    // replaced. On the first map there is no such record and the music starts.
    if (!currentMapData || currentMapData->mapTheme != data->mapTheme) {
        if (auto* sound = SoundController::Instance()) sound->PlayBGM(data->mapTheme);
    }
    currentMapData = data;
    BuildGround(*data);
    BuildPortals(*data);
    if (auto* fx = mapFX.Get()) engine::Destroy(*fx);
    mapFX = nullptr;
    if (miniMapMove) miniMapMove(*data);
    if (enterMapBanner) enterMapBanner(*data);
    if (auto* camera = engine::FindFirstObjectOfType<FollowCamera>()) {
        // Room sizes are in ten-thousandths of a world unit: a width of 200000 gives bounds from 0
        // to 20.
        camera->SetBound({0.0f, static_cast<float>(data->width) / 10000.0f},
                         {0.0f, static_cast<float>(data->height) / 10000.0f});
    }
    // What the old map alone used (its images) is freed; the new map's are made as drawn.
    engine::Resources::UnloadUnusedAssets();
    ++builds;
}

void MapController::BuildGround(const ZelkRoomDetailData& data) {
    if (auto* old = mapObject.Get()) engine::Destroy(*old);
    mapObject = nullptr;
    const auto theme = data.MapTheme();
    if (IsTownTheme(theme)) {
        mapObject = engine::Resources::Instantiate(TownMapPath(theme), &gameObject());
        return;
    }
    auto& map = engine::GameObject::Create(FieldMapObjectName(theme), &gameObject());
    engine::Transform::Of(map);
    mapObject = &map;
    map.AddComponent<MapLoader>().MakeMap(data);
}

void MapController::BuildPortals(const ZelkRoomDetailData& data) {
    for (auto& portal : portalList) {
        if (auto* object = portal.Get()) engine::Destroy(*object);
    }
    portalList.clear();
    for (const auto& record : data.portals) {
        auto placement = PlacePortal(record, data.width, data.height);
        // A record without a placement is left out, as is one whose template gives no object, so
        // portalList can be shorter than the record's list and its indexes need not match.
        if (!placement) continue;
        engine::GameObject* portal = engine::Resources::Instantiate(placement->templatePath, &gameObject());
        if (portal == nullptr) continue;
        auto& t = engine::Transform::Of(*portal);
        t.localScale = placement->mirrored ? glm::vec3{-1.0f, 1.0f, 1.0f} : glm::vec3{1.0f};
        t.SetPosition({static_cast<float>(placement->x), static_cast<float>(placement->y), 0.0f});
        if (engine::GameObject* fxRoot = portal->Find("FXRoot")) {
            auto& rootT = engine::Transform::Of(*fxRoot);
            if (placement->doubleFxRoot) rootT.localPosition *= 2.0f;
            if (engine::GameObject* fx = engine::Resources::Instantiate(placement->effectPath, fxRoot)) {
                // The negated position, read after any doubling, brings the effect back to the
                // portal's origin: a root at y 2 puts the effect at -2.
                engine::Transform::Of(*fx).localPosition = -rootT.localPosition;
            }
        }
        portalList.emplace_back(portal);
    }
}

}  // namespace Zelk::Scene::Play::Controller
