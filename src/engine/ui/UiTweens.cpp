#include "engine/ui/UiTweens.hpp"

#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"

namespace engine {

Tween FadeTo(CanvasGroup& group, float alpha, double duration) {
    CanvasGroup* g = &group;
    return To<float>(group, [g] { return g->alpha; }, [g](float a) { g->alpha = a; }, alpha, duration);
}

Tween FadeTo(Graphic& graphic, float alpha, double duration) {
    Graphic* g = &graphic;
    return To<float>(graphic, [g] { return g->color.a; }, [g](float a) { g->color.a = a; }, alpha, duration);
}

Tween ColorTo(Graphic& graphic, Color color, double duration) {
    Graphic* g = &graphic;
    return To<Color>(graphic, [g] { return g->color; }, [g](Color c) { g->color = c; }, color, duration);
}

Tween FillAmountTo(Image& image, float amount, double duration) {
    Image* i = &image;
    return To<float>(image, [i] { return i->fillAmount(); }, [i](float f) { i->SetFillAmount(f); }, amount, duration);
}

Tween AnchorPosTo(RectTransform& rect, Vector2 position, double duration) {
    RectTransform* r = &rect;
    return To<Vector2>(rect, [r] { return r->anchoredPosition; }, [r](Vector2 p) { r->anchoredPosition = p; }, position, duration);
}

Tween AnchorPosXTo(RectTransform& rect, float x, double duration) {
    RectTransform* r = &rect;
    return To<float>(rect, [r] { return r->anchoredPosition.x; }, [r](float v) { r->anchoredPosition.x = v; }, x, duration);
}

Tween AnchorPosYTo(RectTransform& rect, float y, double duration) {
    RectTransform* r = &rect;
    return To<float>(rect, [r] { return r->anchoredPosition.y; }, [r](float v) { r->anchoredPosition.y = v; }, y, duration);
}

Tween ScaleTo(RectTransform& rect, Vector3 scale, double duration) {
    RectTransform* r = &rect;
    return To<Vector3>(rect, [r] { return r->localScale; }, [r](Vector3 s) { r->localScale = s; }, scale, duration);
}

Tween ScaleTo(RectTransform& rect, float scale, double duration) { return ScaleTo(rect, Vector3(scale, scale, scale), duration); }

Tween SizeDeltaTo(RectTransform& rect, Vector2 size, double duration) {
    RectTransform* r = &rect;
    return To<Vector2>(rect, [r] { return r->sizeDelta; }, [r](Vector2 s) { r->sizeDelta = s; }, size, duration);
}

}  // namespace engine
