#include "engine/ui/Image.hpp"

#include "engine/ui/Canvas.hpp"
#include "engine/ui/RectTransform.hpp"

#include <algorithm>

namespace engine {

void Image::SetFillAmount(float amount) { fillAmount_ = std::clamp(amount, 0.0f, 1.0f); }

Rgba Image::DrawnColor(float groupAlpha) const {
    const Rgba plain = DrawColor(groupAlpha);
    if (!material) return plain;
    return MaterialEffects::Resolve(plain, material.get(), nullptr).color;
}

void Image::Draw(IDrawSurface& surface, float alpha) {
    WorldRect r = rectTransform().WorldRectangle();
    RectF source{0, 0, 1, 1};
    if (type == Type::Filled && fillAmount_ < 1) {
        float f = fillAmount_;
        // A radial fill is drawn as a vertical one: the cut is straight, the amount is exact.
        bool horizontal = fillMethod == FillMethod::Horizontal;
        if (horizontal) {
            float w = r.w * f;
            if (fillOrigin == 1) r.x += r.w - w, source.x = 1 - f;
            r.w = w;
            source.w = f;
        } else {
            float h = r.h * f;
            if (fillOrigin == 1) r.y += r.h - h;
            else source.y = 1 - f;  // the sprite's bottom part (its rows run top to bottom)
            r.h = h;
            source.h = f;
        }
    }
    if (r.w <= 0 || r.h <= 0) return;
    surface.DrawImage(ImageDraw{sprite, ui::ToSurface(r, static_cast<float>(surface.Height())), source, DrawnColor(alpha)});
}

}  // namespace engine
