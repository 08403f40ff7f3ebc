/*
 * Supplies what drawn elements share: a RectTransform created on demand, a final colour and a
 * rectangular hit area.
 */
#include "engine/ui/Graphic.hpp"

#include "engine/GameObject.hpp"
#include "engine/ui/RectTransform.hpp"

namespace engine {

void Graphic::Awake() { gameObject().GetOrAddComponent<RectTransform>(); }

RectTransform& Graphic::rectTransform() { return gameObject().GetOrAddComponent<RectTransform>(); }

// Alphas of 0.5 in colour, tint and group give 0.125.
Rgba Graphic::DrawColor(float groupAlpha) const {
    return Rgba{color.r * tint.r, color.g * tint.g, color.b * tint.b, color.a * tint.a * groupAlpha};
}

bool Graphic::HitTest(float x, float y) { return rectTransform().WorldRectangle().Contains(x, y); }

}  // namespace engine
