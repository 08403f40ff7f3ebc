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
    for (auto& layer : CollectDrawLayers()) {
        if (blur && !blurred && blur->overlayCanvas.Get() == layer.canvas) {
            surface.SetClip(std::nullopt);
            surface.BlurDrawn();
            blurred = true;
        }
        std::optional<WorldRect> currentClip;
        bool clipSet = false;
        for (auto& item : layer.items) {
            if (!clipSet || item.clip.has_value() != currentClip.has_value() ||
                (item.clip && (item.clip->x != currentClip->x || item.clip->y != currentClip->y ||
                               item.clip->w != currentClip->w || item.clip->h != currentClip->h))) {
                surface.SetClip(item.clip ? std::optional<RectF>(ui::ToSurface(*item.clip, height)) : std::nullopt);
                currentClip = item.clip;
                clipSet = true;
            }
            item.graphic->Draw(surface, item.alpha);
        }
        surface.SetClip(std::nullopt);
    }
    if (blur && !blurred) surface.BlurDrawn();
}

}  // namespace engine
