#pragma once
// A drawn UI element (image or text). raycastTarget makes it receive touches; the tint is the
// multiplier a selectable's state transition sets.
#include "engine/Component.hpp"
#include "engine/render/DrawSurface.hpp"
#include "engine/ui/UiMath.hpp"

namespace engine {

class RectTransform;

class Graphic : public Component {
public:
    Color color = ui::MakeColor(1, 1, 1, 1);
    bool raycastTarget = true;
    Color tint = ui::MakeColor(1, 1, 1, 1);

    RectTransform& rectTransform();
    // The colour it is drawn with: colour times tint, alpha also times `groupAlpha`.
    Rgba DrawColor(float groupAlpha) const;
    void SetAlpha(float a) { color.a = a; }

    // Draws itself on `surface` (whose height flips world y) at group opacity `alpha`.
    virtual void Draw(IDrawSurface& surface, float alpha) = 0;
    // Whether a touch at world point (x, y) lands on it (its rectangle by default).
    virtual bool HitTest(float x, float y);

protected:
    void Awake() override;
};

}  // namespace engine
