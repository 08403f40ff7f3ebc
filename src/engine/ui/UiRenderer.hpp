#pragma once
// Draws every visible canvas on a surface: layouts first, then the layers in order, with the
// blur applied before its overlay canvas when it is on.
#include "engine/render/DrawSurface.hpp"

#include <functional>

namespace engine {

class UiRenderer {
public:
    // `underlay` draws beneath the canvases, right after the surface is cleared (the world).
    static void Draw(IDrawSurface& surface, const Rgba& clearColor = Rgba{0, 0, 0, 1},
                     const std::function<void(IDrawSurface&)>& underlay = {});
};

}  // namespace engine
