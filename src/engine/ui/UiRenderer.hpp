#pragma once
// Draws every visible canvas on a surface: layouts first, then the layers in order, with the
// blur applied before its overlay canvas when it is on.
#include "engine/render/DrawSurface.hpp"

namespace engine {

class UiRenderer {
public:
    static void Draw(IDrawSurface& surface, const Rgba& clearColor = Rgba{0, 0, 0, 1});
};

}  // namespace engine
