/*
 * Renders one frame: it sizes and lays out the canvases, clears the surface, draws the underlay
 * and then the collected layers in order. Layout must come before collection because the clip
 * rectangles are read from the laid-out transforms.
 */
#include "engine/ui/UiRenderer.hpp"

#include "engine/GameObject.hpp"
#include "engine/ui/Blur.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/UiTraversal.hpp"

namespace engine {

void UiRenderer::Draw(IDrawSurface& surface, const Rgba& clearColor, const std::function<void(IDrawSurface&)>& underlay) {
    Canvas::SetScreenSize(surface.Width(), surface.Height());
    Canvas::ForceUpdateCanvases();
    surface.Clear(clearColor);
    if (underlay) underlay(surface);
    Blur* blur = nullptr;
    for (auto* b : FindObjectsOfType<Blur>())
        if (b->IsOn()) blur = b;
    bool blurred = false;
    float height = static_cast<float>(surface.Height());
    // The clip in force on the surface (none after Clear); changed only when an item needs another.
    bool clipped = false;
    WorldRect current;
    auto clipTo = [&](const WorldRect* clip) {
        if (!clip) {
            if (clipped) surface.SetClip(std::nullopt);
            clipped = false;
            return;
        }
        // Neighbouring items often share a mask, so an equal rectangle skips the surface call;
        // current means something only while clipped is true.
        if (clipped && clip->x == current.x && clip->y == current.y && clip->w == current.w && clip->h == current.h) return;
        surface.SetClip(ui::ToSurface(*clip, height));
        current = *clip;
        clipped = true;
    };
    for (auto& layer : CollectDrawLayers()) {
        if (blur && !blurred && blur->overlayCanvas.Get() == layer.canvas) {
            // The clip is lifted first so that no item's mask is in force during the blur.
            clipTo(nullptr);
            surface.BlurDrawn();
            blurred = true;
        }
        for (auto& item : layer.items) {
            clipTo(item.clip ? &*item.clip : nullptr);
            item.graphic->Draw(surface, item.alpha);
        }
    }
    clipTo(nullptr);
    // Reached when the overlay canvas is unset or has no layer this frame; the whole picture is
    // then blurred.
    if (blur && !blurred) surface.BlurDrawn();
}

}  // namespace engine
