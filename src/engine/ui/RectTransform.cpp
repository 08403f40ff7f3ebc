/*
 * Computes a UI element's size and world placement by climbing the parent chain on every call.
 * Size and WorldPlacement both recurse until they reach a root canvas or an object whose parent
 * has no RectTransform, and the other queries build on them. Nothing is cached, so a changed field
 * shows in the next query of the element and its descendants, at a cost that grows with depth.
 */
#include "engine/ui/RectTransform.hpp"

#include "engine/GameObject.hpp"
#include "engine/ui/Canvas.hpp"

#include <algorithm>

namespace engine {

RectTransform* RectTransform::ParentRect() const {
    GameObject* parent = gameObject().Parent();
    return parent ? parent->GetComponent<RectTransform>() : nullptr;
}

Canvas* RectTransform::NearestCanvas() const { return gameObject().GetComponentInParent<Canvas>(); }

Vector2 RectTransform::Size() const {
    auto* canvas = gameObject().GetComponent<Canvas>();
    // A root canvas takes its size from the canvas; its own anchors and sizeDelta play no part.
    if (canvas && canvas->IsRootCanvas()) return canvas->CanvasSize();
    Vector2 parentSize = ui::V2(0, 0);
    if (auto* parent = ParentRect()) parentSize = parent->Size();
    // With a parent 400 wide, anchors 0 to 1 and sizeDelta -20, the width is 380. Equal anchors
    // leave sizeDelta alone.
    return ui::V2(parentSize.x * (anchorMax.x - anchorMin.x) + sizeDelta.x,
                  parentSize.y * (anchorMax.y - anchorMin.y) + sizeDelta.y);
}

RectTransform::Rect RectTransform::rect() const {
    Vector2 size = Size();
    return Rect{-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

Vector2 RectTransform::offsetMin() const {
    return ui::V2(anchoredPosition.x - sizeDelta.x * pivot.x, anchoredPosition.y - sizeDelta.y * pivot.y);
}

Vector2 RectTransform::offsetMax() const {
    return ui::V2(anchoredPosition.x + sizeDelta.x * (1 - pivot.x), anchoredPosition.y + sizeDelta.y * (1 - pivot.y));
}

// Moves the lower-left corner and keeps the upper-right one. The old maximum is read before any
// field changes, and the position is worked out from the new sizeDelta. With a maximum of 50, a
// value of -30 and pivot 0.5, the size becomes 80 and the position 10.
void RectTransform::SetOffsetMin(Vector2 value) {
    Vector2 max = offsetMax();
    sizeDelta = ui::V2(max.x - value.x, max.y - value.y);
    anchoredPosition = ui::V2(value.x + sizeDelta.x * pivot.x, value.y + sizeDelta.y * pivot.y);
}

void RectTransform::SetOffsetMax(Vector2 value) {
    Vector2 min = offsetMin();
    sizeDelta = ui::V2(value.x - min.x, value.y - min.y);
    anchoredPosition = ui::V2(min.x + sizeDelta.x * pivot.x, min.y + sizeDelta.y * pivot.y);
}

// A size of 300 under a parent 400 wide with anchors 0 to 1 stores a sizeDelta of -100.
void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    Vector2 parentSize = ui::V2(0, 0);
    if (auto* parent = ParentRect()) parentSize = parent->Size();
    if (axis == Axis::Horizontal)
        sizeDelta.x = size - parentSize.x * (anchorMax.x - anchorMin.x);
    else
        sizeDelta.y = size - parentSize.y * (anchorMax.y - anchorMin.y);
}

void RectTransform::StretchToParent() {
    anchorMin = ui::V2(0, 0);
    anchorMax = ui::V2(1, 1);
    sizeDelta = ui::V2(0, 0);
    anchoredPosition = ui::V2(0, 0);
}

RectTransform::Placement RectTransform::WorldPlacement() const {
    auto* canvas = gameObject().GetComponent<Canvas>();
    if (canvas && canvas->IsRootCanvas()) {
        Vector2 screen = Canvas::ScreenSize();
        float scale = canvas->ScaleFactor();
        return Placement{screen.x * pivot.x, screen.y * pivot.y, scale, scale};
    }
    // Without a parent rectangle this stays at origin 0 and scale 1.
    Placement parentPlacement;
    Vector2 parentSize = ui::V2(0, 0);
    float parentMinX = 0, parentMinY = 0;
    if (auto* parent = ParentRect()) {
        parentPlacement = parent->WorldPlacement();
        Rect pr = parent->rect();
        parentSize = ui::V2(pr.width, pr.height);
        parentMinX = pr.x;
        parentMinY = pr.y;
    }
    // The anchor reference point: between the two anchor points, at the pivot's fraction.
    float anchorX = parentMinX + parentSize.x * (anchorMin.x + (anchorMax.x - anchorMin.x) * pivot.x);
    float anchorY = parentMinY + parentSize.y * (anchorMin.y + (anchorMax.y - anchorMin.y) * pivot.y);
    float localX = anchorX + anchoredPosition.x;
    float localY = anchorY + anchoredPosition.y;
    // The position uses the parent's scale only; the element's own localScale affects what lies
    // inside it.
    return Placement{parentPlacement.ox + parentPlacement.sx * localX, parentPlacement.oy + parentPlacement.sy * localY,
                     parentPlacement.sx * localScale.x, parentPlacement.sy * localScale.y};
}

WorldRect RectTransform::WorldRectangle() const {
    Placement p = WorldPlacement();
    Rect r = rect();
    float x0 = p.ox + p.sx * r.x, x1 = p.ox + p.sx * (r.x + r.width);
    float y0 = p.oy + p.sy * r.y, y1 = p.oy + p.sy * (r.y + r.height);
    // A negative scale swaps the corners, so the minimum and the absolute difference keep the size
    // from going negative.
    return WorldRect{std::min(x0, x1), std::min(y0, y1), std::abs(x1 - x0), std::abs(y1 - y0)};
}

Vector2 RectTransform::WorldPosition() const {
    Placement p = WorldPlacement();
    return ui::V2(p.ox, p.oy);
}

void RectTransform::SetWorldPosition(Vector2 world) {
    Placement now = WorldPlacement();
    // The pivot moves by the world offset divided by the parent's scale.
    float parentSx = 1, parentSy = 1;
    if (auto* parent = ParentRect()) {
        Placement pp = parent->WorldPlacement();
        parentSx = pp.sx;
        parentSy = pp.sy;
    }
    // A parent scale of 0 can't be divided by, so the element stays where it is.
    if (parentSx == 0 || parentSy == 0) return;
    anchoredPosition.x += (world.x - now.ox) / parentSx;
    anchoredPosition.y += (world.y - now.oy) / parentSy;
}

}  // namespace engine
