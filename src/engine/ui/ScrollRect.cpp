/*
 * Moves a content rectangle within a viewport, for drags, the wheel and normalized positions
 * alike. All of them end in MoveContentBy, which turns world units into the content's local units,
 * clamps if asked and reports a real change. Bounds and normalized values are worked out from
 * world rectangles, so content and viewport may have different parents.
 */
#include "engine/ui/ScrollRect.hpp"

#include "engine/GameObject.hpp"

#include <algorithm>

namespace engine {

// Viewport() falls back to this rectangle when no viewport is set.
void ScrollRect::Awake() { gameObject().GetOrAddComponent<RectTransform>(); }

RectTransform* ScrollRect::Viewport() const {
    if (auto* v = viewport.Get()) return v;
    return gameObject().GetComponent<RectTransform>();
}

void ScrollRect::MoveContentBy(float worldDx, float worldDy) {
    RectTransform* c = content.Get();
    if (!c) return;
    float sx = 1, sy = 1;
    if (auto* parent = c->ParentRect()) {
        auto p = parent->WorldPlacement();
        sx = p.sx, sy = p.sy;
    }
    if (sx == 0 || sy == 0) return;
    // Compared after clamping, so a drag against an edge that moves nothing sends no event.
    Vector2 before = c->anchoredPosition;
    if (horizontal) c->anchoredPosition.x += worldDx / sx;
    if (vertical) c->anchoredPosition.y += worldDy / sy;
    if (movementType == MovementType::Clamped) Clamp();
    if (c->anchoredPosition.x != before.x || c->anchoredPosition.y != before.y)
        onValueChanged.Invoke(ui::V2(horizontalNormalizedPosition(), verticalNormalizedPosition()));
}

void ScrollRect::Clamp() {
    RectTransform* c = content.Get();
    RectTransform* v = Viewport();
    if (!c || !v) return;
    WorldRect cr = c->WorldRectangle(), vr = v->WorldRectangle();
    float sx = 1, sy = 1;
    if (auto* parent = c->ParentRect()) {
        auto p = parent->WorldPlacement();
        sx = p.sx, sy = p.sy;
    }
    // Returns the world shift that brings one axis back in bounds. For a viewport from 0 to 100
    // and content of length 300, a content start of 20 gives -20, and a start of -250 (end at 50)
    // gives 50.
    auto shiftFor = [](float cMin, float cSize, float vMin, float vSize, bool topFirst) {
        // Content smaller than the viewport stays at its start edge (top, or left).
        if (cSize <= vSize) return topFirst ? (vMin + vSize) - (cMin + cSize) : vMin - cMin;
        if (cMin > vMin) return vMin - cMin;
        if (cMin + cSize < vMin + vSize) return (vMin + vSize) - (cMin + cSize);
        return 0.0f;
    };
    if (sx != 0) c->anchoredPosition.x += shiftFor(cr.x, cr.w, vr.x, vr.w, false) / sx;
    if (sy != 0) c->anchoredPosition.y += shiftFor(cr.y, cr.h, vr.y, vr.h, true) / sy;
}

float ScrollRect::NormalizedOnAxis(int axis) const {
    RectTransform* c = content.Get();
    RectTransform* v = Viewport();
    if (!c || !v) return 0;
    WorldRect cr = c->WorldRectangle(), vr = v->WorldRectangle();
    float hidden = axis == 0 ? cr.w - vr.w : cr.h - vr.h;
    // With nothing hidden the value is fixed at the edge where Clamp puts small content: left is
    // 0, top is 1.
    if (hidden <= 0) return axis == 0 ? 0.0f : 1.0f;
    // Content of 300 starting 50 below a viewport of 100 gives 50 / 200 = 0.25.
    return std::clamp(axis == 0 ? (vr.x - cr.x) / hidden : (vr.y - cr.y) / hidden, 0.0f, 1.0f);
}

void ScrollRect::SetNormalizedOnAxis(int axis, float value) {
    RectTransform* c = content.Get();
    RectTransform* v = Viewport();
    if (!c || !v) return;
    WorldRect cr = c->WorldRectangle(), vr = v->WorldRectangle();
    float hidden = axis == 0 ? cr.w - vr.w : cr.h - vr.h;
    if (hidden <= 0) return;
    value = std::clamp(value, 0.0f, 1.0f);
    // The inverse of NormalizedOnAxis: 0.25 of 200 hidden puts the content's start 50 before the
    // viewport's.
    float wantMin = (axis == 0 ? vr.x : vr.y) - value * hidden;
    float delta = wantMin - (axis == 0 ? cr.x : cr.y);
    bool h = horizontal, vv = vertical;
    // MoveContentBy skips axes that are switched off, so the wanted axis is switched on for this
    // call and both flags are put back afterwards. That lets code scroll an axis the user can't
    // drag.
    horizontal = axis == 0;
    vertical = axis == 1;
    MoveContentBy(axis == 0 ? delta : 0, axis == 1 ? delta : 0);
    horizontal = h;
    vertical = vv;
}

float ScrollRect::verticalNormalizedPosition() const { return NormalizedOnAxis(1); }
void ScrollRect::SetVerticalNormalizedPosition(float value) { SetNormalizedOnAxis(1, value); }
float ScrollRect::horizontalNormalizedPosition() const { return NormalizedOnAxis(0); }
void ScrollRect::SetHorizontalNormalizedPosition(float value) { SetNormalizedOnAxis(0, value); }

void ScrollRect::OnInitializePotentialDrag(PointerEventData&) {}

void ScrollRect::OnBeginDrag(PointerEventData& e) {
    if (e.button != PointerEventData::InputButton::Left || !IsActiveAndEnabled()) return;
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& e) {
    if (!dragging_ || e.button != PointerEventData::InputButton::Left) return;
    MoveContentBy(e.delta.x, e.delta.y);
}

// Doesn't ask whether the component is active, so a drag also ends if it was disabled midway.
void ScrollRect::OnEndDrag(PointerEventData& e) {
    if (e.button != PointerEventData::InputButton::Left) return;
    dragging_ = false;
}

// Scrolls the vertical axis only. An amount of -1 at sensitivity 20 moves the content 20 world
// units up.
void ScrollRect::OnScroll(PointerEventData& e) {
    if (!IsActiveAndEnabled()) return;
    // The wheel moves the content down the list (content up) for a negative amount.
    MoveContentBy(0, -e.scrollDelta.y * scrollSensitivity);
}

}  // namespace engine
