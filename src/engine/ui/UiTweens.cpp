/*
 * Turns a request to animate one UI value into a call of To, handing it the component as owner, a
 * getter, a setter, the end value and the duration. Plain fields go through FieldTo, which works
 * on the field's address, while an image's fill amount goes through its accessor pair.
 */
#include "engine/ui/UiTweens.hpp"

#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"

namespace engine {
namespace {

// A tween of one field of `owner`, bound to it.
template <Tweenable T, class Owner>
Tween FieldTo(Owner& owner, T* field, T end, double duration) {
    // Both lambdas keep the bare address of the field, so `field` must lie inside `owner`: the
    // binding to the owner is what ties their use to the component's life.
    return To<T>(owner, [field] { return *field; }, [field](T value) { *field = value; }, end, duration);
}

}  // namespace

Tween FadeTo(CanvasGroup& group, float alpha, double duration) { return FieldTo(group, &group.alpha, alpha, duration); }
Tween FadeTo(Graphic& graphic, float alpha, double duration) { return FieldTo(graphic, &graphic.color.a, alpha, duration); }
Tween ColorTo(Graphic& graphic, Color color, double duration) { return FieldTo(graphic, &graphic.color, color, duration); }

Tween FillAmountTo(Image& image, float amount, double duration) {
    Image* i = &image;
    return To<float>(image, [i] { return i->fillAmount(); }, [i](float f) { i->SetFillAmount(f); }, amount, duration);
}

Tween AnchorPosTo(RectTransform& rect, Vector2 position, double duration) {
    return FieldTo(rect, &rect.anchoredPosition, position, duration);
}
// Writes x alone, so a tween of y can run on the same rect beside it.
Tween AnchorPosXTo(RectTransform& rect, float x, double duration) { return FieldTo(rect, &rect.anchoredPosition.x, x, duration); }
Tween AnchorPosYTo(RectTransform& rect, float y, double duration) { return FieldTo(rect, &rect.anchoredPosition.y, y, duration); }
Tween ScaleTo(RectTransform& rect, Vector3 scale, double duration) { return FieldTo(rect, &rect.localScale, scale, duration); }
Tween ScaleTo(RectTransform& rect, float scale, double duration) { return ScaleTo(rect, Vector3(scale, scale, scale), duration); }
Tween SizeDeltaTo(RectTransform& rect, Vector2 size, double duration) { return FieldTo(rect, &rect.sizeDelta, size, duration); }

}  // namespace engine
