/*
 * Builds world-space quads and applies material effects to them. Subclasses fill a WorldMesh,
 * usually through AddQuad, and hand it to AppendWithEffects, which resolves the material and
 * property block and adds the result to the output list.
 */
#include "engine/render/Renderer.hpp"

#include "engine/GameObject.hpp"
#include "engine/world/Transform.hpp"

namespace engine {

void WorldMesh::AddQuad(const glm::vec3 (&corners)[4], const glm::vec2& uvMin, const glm::vec2& uvMax, const Rgba& color) {
    // Indices are relative to the vertices already present: a second quad starts at 4 and adds 4,
    // 5, 6, 4, 6, 7.
    const int base = static_cast<int>(vertices.size());
    // Texture v runs down from the top: the bottom corners take uvMax.y.
    vertices.push_back({corners[0], color, {uvMin.x, uvMax.y}});
    vertices.push_back({corners[1], color, {uvMax.x, uvMax.y}});
    vertices.push_back({corners[2], color, {uvMax.x, uvMin.y}});
    vertices.push_back({corners[3], color, {uvMin.x, uvMin.y}});
    for (int i : {0, 1, 2, 0, 2, 3}) indices.push_back(base + i);
}

Material& Renderer::material() {
    // Once the copy exists, later changes to sharedMaterial no longer affect this renderer.
    if (!ownMaterial_) ownMaterial_ = sharedMaterial ? Material::InstanceOf(*sharedMaterial) : std::make_shared<Material>();
    return *ownMaterial_;
}

int Renderer::Layer() const { return Transform::Of(gameObject()).layer; }

void Renderer::AppendWithEffects(WorldMesh mesh, std::vector<WorldMesh>& out) const {
    if (mesh.vertices.empty()) return;
    // Every effect multiplies: resolved against white they give the factors for each vertex.
    const MaterialEffects effects = MaterialEffects::Resolve(Rgba{1, 1, 1, 1}, DrawMaterial(), &block_);
    if (!effects.texture.empty()) mesh.sprite = effects.texture;
    for (auto& v : mesh.vertices) {
        v.color = Rgba{v.color.r * effects.color.r, v.color.g * effects.color.g, v.color.b * effects.color.b,
                       v.color.a * effects.color.a};
    }
    if (effects.hitAlpha > 0) {
        // Copied after tinting, so the flash follows the sprite's transparency: a hit strength of
        // 0.5 on a vertex alpha of 0.4 gives 0.2. It is appended after the normal mesh, which has
        // to lie beneath the added light.
        WorldMesh flash = mesh;
        flash.blend = BlendMode::Additive;
        flash.silhouette = true;
        for (auto& v : flash.vertices) v.color = Rgba{1, 1, 1, effects.hitAlpha * v.color.a};
        out.push_back(std::move(mesh));
        out.push_back(std::move(flash));
        return;
    }
    out.push_back(std::move(mesh));
}

}  // namespace engine
