/*
 * Turns a sprite into textured quads and hands them on as one mesh in world space. AppendMeshes
 * takes the quads from LocalQuads, mirrors their corners, carries them through the object's
 * transform and passes the mesh to AppendWithEffects. Nothing is kept between calls, so a changed
 * field shows at the next one.
 */
#include "engine/render/SpriteRenderer.hpp"

#include <cmath>

#include "engine/GameObject.hpp"
#include "engine/world/Transform.hpp"

namespace engine {
namespace {

constexpr int kMostTiles = 10000;

}  // namespace

glm::vec2 SpriteRenderer::LocalSize() const { return drawMode == SpriteDrawMode::Tiled ? size : sprite.WorldSize(); }

std::vector<SpriteQuad> SpriteRenderer::LocalQuads() const {
    std::vector<SpriteQuad> quads;
    const glm::vec2 tile = sprite.WorldSize();
    if (sprite.Empty() || tile.x <= 0 || tile.y <= 0) return quads;
    const glm::vec2 extent = LocalSize();
    const glm::vec2 origin = -sprite.pivot * extent;
    if (drawMode == SpriteDrawMode::Simple) {
        quads.push_back({origin, origin + extent, sprite.uvMin, sprite.uvMax});
        return quads;
    }
    if (extent.x <= 0 || extent.y <= 0) return quads;
    // The small slack keeps rounding from adding a sliver of a column: 3.00001 tiles across give 3
    // columns, while 2.5 still give 3.
    const int columns = static_cast<int>(std::ceil(extent.x / tile.x - 1e-4f));
    const int rows = static_cast<int>(std::ceil(extent.y / tile.y - 1e-4f));
    // Above the limit nothing is drawn at all, not even a part: 200 columns by 51 rows make 10200
    // tiles and return no quads.
    if (static_cast<long>(columns) * rows > kMostTiles) return quads;
    const glm::vec2 uvSize = sprite.uvMax - sprite.uvMin;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            SpriteQuad q;
            q.min = origin + glm::vec2(column, row) * tile;
            q.max = glm::min(q.min + tile, origin + extent);
            // With 2.5 tiles across, the third column gets part.x 0.5, so its uvMax.x lies halfway
            // through the sprite's range.
            const glm::vec2 part = (q.max - q.min) / tile;  // 1, or less for a cut tile
            // A cut tile keeps the sprite's left and bottom: v runs down, so its top is cut.
            q.uvMin = {sprite.uvMin.x, sprite.uvMax.y - uvSize.y * part.y};
            q.uvMax = {sprite.uvMin.x + uvSize.x * part.x, sprite.uvMax.y};
            quads.push_back(q);
        }
    }
    return quads;
}

void SpriteRenderer::AppendMeshes(std::vector<WorldMesh>& out) const {
    const auto quads = LocalQuads();
    if (quads.empty()) return;
    const glm::mat4 toWorld = Transform::Of(gameObject()).LocalToWorldMatrix();
    const glm::vec2 mirror(flipX ? -1.0f : 1.0f, flipY ? -1.0f : 1.0f);
    WorldMesh mesh;
    mesh.sprite = sprite.key;
    for (const SpriteQuad& q : quads) {
        const glm::vec2 local[4] = {{q.min.x, q.min.y}, {q.max.x, q.min.y}, {q.max.x, q.max.y}, {q.min.x, q.max.y}};
        glm::vec3 corners[4];
        // The flip comes before the transform, so it follows the object's own axes: x from 0 to 2
        // becomes 0 to -2 whatever the object's rotation.
        for (int i = 0; i < 4; ++i) corners[i] = glm::vec3(toWorld * glm::vec4(local[i] * mirror, 0.0f, 1.0f));
        mesh.AddQuad(corners, q.uvMin, q.uvMax, color);
    }
    AppendWithEffects(std::move(mesh), out);
}

}  // namespace engine
