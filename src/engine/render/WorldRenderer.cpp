/*
 * Draws the world camera by camera, projecting it to flat pixel geometry on the way. Draw orders
 * the enabled cameras and gives each to DrawCamera, which paints or clears the background, asks
 * Visible for the sorted renderers and sends their meshes to the surface. The vertices sent carry
 * no depth, so what covers what rests on the order in which things are drawn.
 */
#include "engine/render/WorldRenderer.hpp"

#include <algorithm>

#include "engine/GameObject.hpp"
#include "engine/world/Layers.hpp"
#include "engine/world/Transform.hpp"

namespace engine {

std::vector<Renderer*> WorldRenderer::Visible(const Camera& camera) {
    struct Item {
        Renderer* renderer;
        float depth;
    };
    const glm::mat4 toCamera = camera.WorldToCameraMatrix();
    std::vector<Item> items;
    for (Renderer* r : Renderer::Instances()) {
        if (!r->IsActiveAndEnabled() || !Layers::InMask(r->Layer(), camera.cullingMask)) continue;
        const glm::vec3 at = Transform::Of(r->gameObject()).Position();
        // Depth is taken at the object's position, not at its vertices, so a large mesh is sorted
        // as a single point.
        items.push_back({r, (toCamera * glm::vec4(at, 1.0f)).z});
    }
    // The sorting order outranks depth: order 0 at depth 1 is drawn before order 1 at depth 50.
    // The sort has to be stable, as equal items must keep the order of Instances().
    std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
        if (a.renderer->sortingOrder != b.renderer->sortingOrder) return a.renderer->sortingOrder < b.renderer->sortingOrder;
        return a.depth > b.depth;
    });
    std::vector<Renderer*> out;
    out.reserve(items.size());
    for (const Item& item : items) out.push_back(item.renderer);
    return out;
}

void WorldRenderer::DrawCamera(IDrawSurface& surface, const Camera& camera) {
    const bool toTarget = camera.targetTexture != nullptr;
    const float width = static_cast<float>(camera.PixelWidth());
    const float height = static_cast<float>(camera.PixelHeight());
    if (toTarget) {
        std::optional<Rgba> clear;
        if (camera.clearFlags == CameraClearFlags::SolidColor) clear = camera.backgroundColor;
        surface.BeginTarget(camera.targetTexture->Key(), camera.targetTexture->Width(), camera.targetTexture->Height(), clear);
    } else if (camera.clearFlags == CameraClearFlags::SolidColor) {
        // On the screen the background is an ordinary rectangle drawn first. It covers the whole
        // picture of this camera, so an opaque colour hides what earlier cameras drew beneath it.
        ImageDraw fill;
        fill.rect = RectF{0, 0, width, height};
        fill.color = camera.backgroundColor;
        surface.DrawImage(fill);
    }
    std::vector<WorldMesh> meshes;
    for (Renderer* r : Visible(camera)) {
        // AppendMeshes adds to the vector, so without this the meshes of the renderers before
        // would be drawn again.
        meshes.clear();
        r->AppendMeshes(meshes);
        for (const WorldMesh& mesh : meshes) {
            GeometryDraw draw;
            draw.sprite = mesh.sprite;
            draw.indices = mesh.indices;
            draw.blend = mesh.blend;
            draw.silhouette = mesh.silhouette;
            draw.vertices.reserve(mesh.vertices.size());
            for (const WorldVertex& v : mesh.vertices) {
                const glm::vec3 screen = camera.WorldToScreenPoint(v.position);
                // Surfaces count y down from the top.
                draw.vertices.push_back(Vertex2D{screen.x, height - screen.y, v.color, v.uv.x, v.uv.y});
            }
            surface.DrawGeometry(draw);
        }
    }
    if (toTarget) surface.EndTarget();
}

void WorldRenderer::Draw(IDrawSurface& surface) {
    Camera::SetScreenSize(surface.Width(), surface.Height());
    std::vector<Camera*> cameras;
    for (Camera* c : Camera::Instances())
        if (c->IsActiveAndEnabled()) cameras.push_back(c);
    // Targets are filled first so that a screen camera can show a texture painted in the same
    // frame: a target camera of depth 5 still precedes a screen camera of depth -1.
    std::stable_sort(cameras.begin(), cameras.end(), [](const Camera* a, const Camera* b) {
        const bool at = a->targetTexture != nullptr;
        const bool bt = b->targetTexture != nullptr;
        if (at != bt) return at;
        return a->depth < b->depth;
    });
    for (Camera* c : cameras) DrawCamera(surface, *c);
}

}  // namespace engine
