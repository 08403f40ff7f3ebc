/*
 * Builds the objects of a field map: the room's size becomes a grid, each part template is loaded
 * once, every piece of the grid gets an instance, and one tile set is stretched over the result.
 * Awake clears old children, but MakeMap only adds, so a second call would lay another map over
 * the first.
 */
#include "play/map/MapLoader.hpp"

#include <map>
#include <memory>
#include <string>

#include "engine/GameObject.hpp"
#include "engine/Resources.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/world/Transform.hpp"
#include "play/map/MapLayout.hpp"

namespace Zelk::Scene::Play {

void MapLoader::Awake() {
    for (engine::GameObject* child : gameObject().Children()) engine::Destroy(*child);
}

void MapLoader::MakeMap(const Zelk::Network::Data::ZelkRoomDetailData& data) {
    const MapGrid grid = MapGrid::Of(data.width, data.height);
    std::map<std::string_view, std::shared_ptr<const engine::Template>> templates;
    for (std::string_view part : MapPartNames()) {
        // A null template is kept as an entry; make() then returns null for that part and the rest
        // of the map is still built.
        templates[part] = engine::Resources::LoadTemplate(FieldPartPath(data.MapTheme(), data.themeLevel, part));
    }
    auto make = [&](std::string_view part) -> engine::GameObject* {
        const auto& t = templates[part];
        return t ? &t->Instantiate(&gameObject()) : nullptr;
    };
    for (const MapPiece& piece : FieldPieces(grid)) {
        if (engine::GameObject* object = make(piece.part)) {
            // Added to the template's own position, not assigned, so an offset set on the part's
            // root survives.
            engine::Transform::Of(*object).localPosition +=
                glm::vec3{static_cast<float>(piece.x), static_cast<float>(piece.y), 0.0f};
        }
    }
    engine::GameObject* tile = make("Tile");
    if (tile == nullptr) return;
    for (auto* renderer : tile->GetComponentsInChildren<engine::SpriteRenderer>(true)) {
        engine::GameObject& object = renderer->gameObject();
        const TileStretch stretch = TileStretchFor(object.Name());
        if (stretch == TileStretch::None) continue;
        auto& t = engine::Transform::Of(object);
        TileSprite sprite{{t.localPosition.x, t.localPosition.y}, {renderer->size.x, renderer->size.y}};
        sprite = StretchTile(stretch, sprite, grid);
        // Only x and y are written back; z keeps the depth the template gave the sprite.
        t.localPosition.x = sprite.position.x;
        t.localPosition.y = sprite.position.y;
        renderer->size = {sprite.size.x, sprite.size.y};
    }
}

}  // namespace Zelk::Scene::Play
