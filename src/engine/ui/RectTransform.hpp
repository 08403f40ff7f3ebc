#pragma once
// The rectangle of a UI element, laid out against its parent's rectangle: anchors (fractions of
// the parent's size), pivot, anchored position (the pivot's offset from its anchor point), size
// delta (the size beyond the anchors' span) and local scale. The root canvas's rectangle is
// the screen divided by the canvas's scale factor.
#include "engine/Component.hpp"
#include "engine/ui/UiMath.hpp"

namespace engine {

class Canvas;

class RectTransform : public Component {
public:
    enum class Axis { Horizontal = 0, Vertical = 1 };

    // Local rectangle: relative to the pivot, in the element's own units.
    struct Rect {
        float x = 0, y = 0, width = 0, height = 0;
    };
    // Where the element's local space sits in world space: world = origin + scale * local.
    struct Placement {
        float ox = 0, oy = 0, sx = 1, sy = 1;
    };

    Vector2 anchorMin = ui::V2(0.5f, 0.5f);
    Vector2 anchorMax = ui::V2(0.5f, 0.5f);
    Vector2 pivot = ui::V2(0.5f, 0.5f);
    Vector2 anchoredPosition = ui::V2(0, 0);
    Vector2 sizeDelta = ui::V2(100, 100);
    Vector3 localScale = ui::V3(1, 1, 1);

    Rect rect() const;
    Vector2 Size() const;
    // The lower-left and upper-right corners relative to the anchors.
    Vector2 offsetMin() const;
    Vector2 offsetMax() const;
    void SetOffsetMin(Vector2 value);
    void SetOffsetMax(Vector2 value);
    // Sets the size along one axis keeping the anchors (the size delta absorbs the change).
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Anchors and size both at once: stretch over the whole parent.
    void StretchToParent();

    Placement WorldPlacement() const;
    WorldRect WorldRectangle() const;
    // The pivot's position in world space.
    Vector2 WorldPosition() const;
    // Moves the element so that its pivot is at `world` (anchors and size unchanged).
    void SetWorldPosition(Vector2 world);

    // The nearest canvas on this object or above it, or null.
    Canvas* NearestCanvas() const;
    // The parent's RectTransform, or null.
    RectTransform* ParentRect() const;
};

}  // namespace engine
