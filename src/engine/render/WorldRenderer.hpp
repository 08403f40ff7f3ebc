#pragma once
// Draws the world through its cameras: first the cameras with a target texture, then those
// of the screen, each in increasing depth. A camera draws the enabled renderers on active
// objects whose layer is in its culling mask, by sorting order, then farther first, then in
// the order they were made. The UI is drawn over the screen cameras' pictures.

#include <vector>

#include "engine/camera/Camera.hpp"
#include "engine/render/DrawSurface.hpp"
#include "engine/render/Renderer.hpp"

namespace engine {

class WorldRenderer {
public:
    static void Draw(IDrawSurface& surface);
    // The renderers `camera` draws, in drawing order.
    static std::vector<Renderer*> Visible(const Camera& camera);
    // One camera's picture on the surface (into its target when it has one).
    static void DrawCamera(IDrawSurface& surface, const Camera& camera);
};

}  // namespace engine
