/*
 * Keeps a clamped value and shows it by moving the anchors of the fill and handle rectangles. A
 * press or drag becomes a fraction of the track, which SetNormalizedValue maps onto the value
 * range. Each change of the value goes through Set, which updates the visuals before it tells the
 * listeners.
 */
#include "engine/ui/Slider.hpp"

#include "engine/GameObject.hpp"

#include <algorithm>
#include <cmath>

namespace engine {

void Slider::SetValue(float value) { Set(value, true); }
void Slider::SetValueWithoutNotify(float value) { Set(value, false); }

float Slider::normalizedValue() const {
    // An empty range would divide by zero below.
    if (maxValue == minValue) return 0;
    return std::clamp((value_ - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float normalized) { SetValue(minValue + (maxValue - minValue) * std::clamp(normalized, 0.0f, 1.0f)); }

void Slider::Set(float value, bool notify) {
    // std::clamp needs its low bound first, and minValue may be above maxValue. With 10 and 0, a
    // value of 2.5 is kept and normalizes to (2.5 - 10) / (0 - 10) = 0.75.
    float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    float v = std::clamp(value, lo, hi);
    if (wholeNumbers) v = std::round(v);
    if (v == value_) {
        // Redrawn even for an equal value, since the range or direction may have changed;
        // listeners are not called.
        UpdateVisuals();
        return;
    }
    value_ = v;
    UpdateVisuals();
    if (notify) onValueChanged.Invoke(value_);
}

void Slider::UpdateVisuals() {
    float n = normalizedValue();
    bool reverse = direction == Direction::RightToLeft || direction == Direction::TopToBottom;
    bool vertical = direction == Direction::BottomToTop || direction == Direction::TopToBottom;
    if (auto* fill = fillRect.Get()) {
        fill->anchorMin = ui::V2(0, 0);
        fill->anchorMax = ui::V2(1, 1);
        // Reversed directions grow from the far end: at n = 0.25 the fill spans 0.75 to 1 and the
        // handle sits at 0.75.
        float lo = reverse ? 1 - n : 0, hi = reverse ? 1 : n;
        if (vertical) fill->anchorMin.y = lo, fill->anchorMax.y = hi;
        else fill->anchorMin.x = lo, fill->anchorMax.x = hi;
    }
    if (auto* handle = handleRect.Get()) {
        float at = reverse ? 1 - n : n;
        handle->anchorMin = vertical ? ui::V2(0, at) : ui::V2(at, 0);
        handle->anchorMax = vertical ? ui::V2(1, at) : ui::V2(at, 1);
    }
}

void Slider::UpdateFromPointer(const PointerEventData& e) {
    RectTransform* area = nullptr;
    // The fill's anchors are fractions of its parent, so measuring on that same rectangle puts the
    // fill's edge under the pointer.
    if (auto* fill = fillRect.Get()) area = fill->ParentRect();
    if (!area) area = gameObject().GetComponent<RectTransform>();
    if (!area) return;
    WorldRect r = area->WorldRectangle();
    bool vertical = direction == Direction::BottomToTop || direction == Direction::TopToBottom;
    float length = vertical ? r.h : r.w;
    if (length <= 0) return;
    float t = vertical ? (e.position.y - r.y) / length : (e.position.x - r.x) / length;
    t = std::clamp(t, 0.0f, 1.0f);
    // Mirrors the fraction to match the reversed anchors in UpdateVisuals.
    if (direction == Direction::RightToLeft || direction == Direction::TopToBottom) t = 1 - t;
    SetNormalizedValue(t);
}

void Slider::OnPointerDown(PointerEventData& e) {
    Selectable::OnPointerDown(e);
    if (e.button == PointerEventData::InputButton::Left && IsActive() && IsInteractable()) UpdateFromPointer(e);
}

void Slider::OnDrag(PointerEventData& e) {
    if (e.button == PointerEventData::InputButton::Left && IsActive() && IsInteractable()) UpdateFromPointer(e);
}

}  // namespace engine
