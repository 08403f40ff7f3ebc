#include "engine/ui/UiRenderer.hpp"

#include "engine/GameObject.hpp"
#include "engine/ui/Blur.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/UiTraversal.hpp"

namespace engine {

void UiRenderer::Draw(IDrawSurface& surface, const Rgba& clearColor) {
    Canvas::SetScreenSize(surface.Width(), surface.Height());
    Canvas::ForceUpdateCanvases();
    surface.Clear(clearColor);
    Blur* blur = nullptr;
    for (auto* b : FindObjectsOfType<Blur>())
        if (b->IsOn()) blur = b;
    bool blurred = false;
    float height = static_cast<float>(surface.Height());
    // The clip in force on the surface (none after Clear); changed only when an item needs another.
    std::optional<WorldRect> current;
    auto same = [](const std::optional<WorldRect>& a, const std::optional<WorldRect>& b) {
        if (a.has_value() != b.has_value()) return false;
        return !a || (a->x == b->x && a->y == b->y && a->w == b->w && a->h == b->h);
    };
    auto clipTo = [&](const std::optional<WorldRect>& clip) {
        if (same(clip, current)) return;
        surface.SetClip(clip ? std::optional<RectF>(ui::ToSurface(*clip, height)) : std::nullopt);
        current = clip;
    };
    for (auto& layer : CollectDrawLayers()) {
        if (blur && !blurred && blur->overlayCanvas.Get() == layer.canvas) {
            clipTo(std::nullopt);
            surface.BlurDrawn();
            blurred = true;
        }
        for (auto& item : layer.items) {
            clipTo(item.clip);
            item.graphic->Draw(surface, item.alpha);
        }
    }
    clipTo(std::nullopt);
    if (blur && !blurred) surface.BlurDrawn();
}

}  // namespace engine
