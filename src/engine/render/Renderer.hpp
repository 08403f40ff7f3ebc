#pragma once
// The base of world renderers (sprites, particles): a sorting order, a shared material with
// an own copy made on first use, a property block, and the triangles it draws in world space.
// Cameras draw renderers by sorting order, then farther ones (larger camera z) first.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/Component.hpp"
#include "engine/render/DrawTypes.hpp"
#include "engine/render/Material.hpp"
#include "engine/world/Registry.hpp"

namespace engine {

struct WorldVertex {
    glm::vec3 position{0.0f};
    Rgba color;
    glm::vec2 uv{0.0f};
};

struct WorldMesh {
    std::string sprite;
    std::vector<WorldVertex> vertices;
    std::vector<int> indices;
    BlendMode blend = BlendMode::Alpha;
    bool silhouette = false;  // the sprite's shape in the vertex colour (the hit flash)

    // Two triangles over the corners, given counter-clockwise from the bottom left.
    void AddQuad(const glm::vec3 (&corners)[4], const glm::vec2& uvMin, const glm::vec2& uvMax, const Rgba& color);
};

class Renderer : public Component, public Registered<Renderer> {
public:
    int sortingOrder = 0;
    std::shared_ptr<Material> sharedMaterial;

    // The renderer's own material: a copy of the shared one (or a new one), made on the first
    // call; drawing uses it from then on.
    Material& material();
    bool HasOwnMaterial() const { return ownMaterial_ != nullptr; }
    // The material drawing uses.
    const Material* DrawMaterial() const { return ownMaterial_ ? ownMaterial_.get() : sharedMaterial.get(); }

    void SetPropertyBlock(const MaterialPropertyBlock& block) { block_ = block; }
    void GetPropertyBlock(MaterialPropertyBlock& out) const { out = block_; }
    bool HasPropertyBlock() const { return !block_.IsEmpty(); }
    const MaterialPropertyBlock& PropertyBlock() const { return block_; }

    int Layer() const;
    // The triangles to draw this frame, in world space (with the material's effects applied).
    virtual void AppendMeshes(std::vector<WorldMesh>& out) const = 0;

protected:
    // The meshes of one sprite look: its own and, for the hit flash, an added silhouette.
    void AppendWithEffects(WorldMesh mesh, std::vector<WorldMesh>& out) const;

private:
    std::shared_ptr<Material> ownMaterial_;
    MaterialPropertyBlock block_;
};

}  // namespace engine
