#pragma once
// A scroll view: dragging (or the wheel) moves the content inside the viewport, kept within
// bounds (Clamped) or not (Unrestricted). The drag hooks are virtual for subclasses.
#include "engine/ui/EventHandlers.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UIEvent.hpp"

namespace engine {

class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    enum class MovementType { Unrestricted, Clamped };

    Handle<RectTransform> content;
    Handle<RectTransform> viewport;  // empty: this object's rectangle
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Clamped;
    float scrollSensitivity = 20;
    UIEvent<Vector2> onValueChanged;

    bool IsDragging() const { return dragging_; }
    // 0 at the bottom (left), 1 at the top (right), as a fraction of the hidden part.
    float verticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float value);
    float horizontalNormalizedPosition() const;
    void SetHorizontalNormalizedPosition(float value);
    // Moves the content by a world-space offset (then keeps it in bounds when clamped).
    void MoveContentBy(float worldDx, float worldDy);
    void StopMovement() {}

    void OnInitializePotentialDrag(PointerEventData& e) override;
    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;
    void OnScroll(PointerEventData& e) override;

protected:
    void Awake() override;
    RectTransform* Viewport() const;

private:
    void Clamp();
    float NormalizedOnAxis(int axis) const;
    void SetNormalizedOnAxis(int axis, float value);

    bool dragging_ = false;
};

}  // namespace engine
