#pragma once
// Draws a sprite on the object's transform: its colour, mirrored by flipX / flipY about the
// object's origin, simple (the sprite's own size) or tiled (the sprite repeated over `size`
// world units from the pivot, the last row and column cut).

#include <vector>

#include <glm/glm.hpp>

#include "engine/render/Renderer.hpp"
#include "engine/render/SpriteFrame.hpp"

namespace engine {

enum class SpriteDrawMode { Simple, Tiled };

struct SpriteQuad {
    glm::vec2 min{0.0f};  // local units, y up
    glm::vec2 max{0.0f};
    glm::vec2 uvMin{0.0f};
    glm::vec2 uvMax{1.0f};
};

class SpriteRenderer : public Renderer {
public:
    SpriteFrame sprite;
    Rgba color;
    bool flipX = false;
    bool flipY = false;
    SpriteDrawMode drawMode = SpriteDrawMode::Simple;
    glm::vec2 size{1.0f};  // world units, for the tiled mode

    // The sprite's extent in local units (its size in the simple mode, `size` when tiled).
    glm::vec2 LocalSize() const;
    // The quads in local units before mirroring (at most 10000 tiles).
    std::vector<SpriteQuad> LocalQuads() const;
    void AppendMeshes(std::vector<WorldMesh>& out) const override;
};

}  // namespace engine
