/*
 * Draws UI elements that stand in the world by wrapping the real surface in one that projects
 * their rectangles through a camera. DrawAll settles the camera for each canvas, Draw then walks
 * the canvas's direct children and gives each its own ElementSurface, and the items collected
 * under that child draw into the wrapper, which maps and forwards them. PivotInWorld uses the same
 * relation between canvas units and element scale to place a nested object.
 */
#include "engine/ui/WorldCanvas.hpp"

#include <algorithm>
#include <cmath>
#include <glm/vec3.hpp>

#include "engine/GameObject.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UiTraversal.hpp"
#include "engine/world/Transform.hpp"

namespace engine {

namespace {

// The surface an element's graphics draw on: they give their rectangles in the element's own
// canvas units (y down from its pivot, as a surface of height 0 turns them), and it hands them
// on in screen pixels, through the element's world position and scale and the camera.
class ElementSurface final : public IDrawSurface {
public:
    ElementSurface(IDrawSurface& target, const Camera& camera, glm::vec3 origin, glm::vec3 scale)
        : target_(target), camera_(camera), origin_(origin), scale_(scale) {
        // Measures the text scale once, from the pivot and the point one canvas unit above it. If
        // they land 0.5 pixels apart in y, a font of size 40 is drawn at 20.
        const glm::vec3 at = Screen(0, 0);
        const glm::vec3 up = Screen(0, -1);
        pixelsPerUnit_ = std::abs(up.y - at.y);
    }
    int Width() const override { return target_.Width(); }
    // With height 0 the turn to y down is a plain negation, which Screen undoes by negating y
    // again.
    int Height() const override { return 0; }
    // Ignored, so an element's graphic cannot wipe what the target already holds.
    void Clear(const Rgba&) override {}
    void DrawImage(const ImageDraw& image) override {
        ImageDraw mapped = image;
        mapped.rect = Map(image.rect);
        if (!mapped.rect.Empty()) target_.DrawImage(mapped);
    }
    void DrawText(const TextDraw& text) override {
        TextDraw mapped = text;
        mapped.rect = Map(text.rect);
        mapped.fontSize = std::max(1, static_cast<int>(std::lround(static_cast<float>(text.fontSize) * pixelsPerUnit_)));
        for (auto& run : mapped.runs) {
            // A run size of 0 or less is passed on unscaled instead of being raised to 1.
            if (run.size > 0) run.size = std::max(1, static_cast<int>(std::lround(static_cast<float>(run.size) * pixelsPerUnit_)));
        }
        // Tests the size before rounding: 40 units at 0.02 pixels each make 0.8, which would round
        // up to 1 but is dropped as too small.
        if (pixelsPerUnit_ * static_cast<float>(text.fontSize) >= 1) target_.DrawText(mapped);
    }
    void SetClip(const std::optional<RectF>& clip) override { target_.SetClip(clip ? std::optional<RectF>(Map(*clip)) : std::nullopt); }
    void BlurDrawn() override {}

private:
    // A point of the element (x right, y down) on the screen (pixels, y up).
    glm::vec3 Screen(float x, float y) const {
        // Only position and scale enter here, so an element's own rotation does not turn its
        // graphics.
        return camera_.WorldToScreenPoint(origin_ + glm::vec3(scale_.x * x, -scale_.y * y, 0.0f));
    }
    RectF Map(const RectF& r) const {
        // Projects two opposite corners and sorts them, since a negative scale can swap them. The
        // flip to y down uses the target's height: on a 720 pixel target, corners at y 500 and 460
        // become 220 and 260, a rectangle 40 high.
        const glm::vec3 a = Screen(r.x, r.y);
        const glm::vec3 b = Screen(r.x + r.w, r.y + r.h);
        const float height = static_cast<float>(target_.Height());
        const float x0 = std::min(a.x, b.x), x1 = std::max(a.x, b.x);
        const float y0 = std::min(height - a.y, height - b.y), y1 = std::max(height - a.y, height - b.y);
        return RectF{x0, y0, x1 - x0, y1 - y0};
    }

    IDrawSurface& target_;
    const Camera& camera_;
    glm::vec3 origin_;
    glm::vec3 scale_;
    float pixelsPerUnit_ = 1;
};

}  // namespace

glm::vec3 WorldCanvas::PivotInWorld(GameObject& object) {
    // Climbs to the ancestor standing directly under a world canvas, or to the root when there is
    // none.
    GameObject* element = &object;
    while (element->Parent() != nullptr && element->Parent()->GetComponent<WorldCanvas>() == nullptr) element = element->Parent();
    const glm::vec3 position = Transform::Of(*element).Position();
    if (element == &object || element->Parent() == nullptr) return Transform::Of(object).Position();
    const auto* rect = object.GetComponent<RectTransform>();
    const auto* root = element->GetComponent<RectTransform>();
    if (rect == nullptr || root == nullptr) return position;
    // The offset between the two placements is in canvas units: 50 units to the right in an
    // element scaled 0.01 is 0.5 world units.
    const auto at = rect->WorldPlacement();
    const auto origin = root->WorldPlacement();
    const glm::vec3 scale = Transform::Of(*element).LossyScale();
    return position + glm::vec3(scale.x * (at.ox - origin.ox), scale.y * (at.oy - origin.oy), 0.0f);
}

void WorldCanvas::DrawAll(IDrawSurface& surface) {
    for (auto* canvas : FindObjectsOfType<WorldCanvas>()) {
        if (!canvas->IsActiveAndEnabled()) continue;
        const Camera* through = canvas->camera.Get();
        if (through == nullptr) through = Camera::Main();
        // A canvas whose own camera is set but unusable is skipped; the main camera steps in only
        // for an empty handle.
        if (through == nullptr || !through->IsActiveAndEnabled() || through->targetTexture != nullptr) continue;
        canvas->Draw(surface, *through);
    }
}

void WorldCanvas::Draw(IDrawSurface& surface, const Camera& through) {
    for (GameObject* element : gameObject().Children()) {
        if (!element->ActiveInHierarchy() || element->IsDestroying()) continue;
        const auto& transform = Transform::Of(*element);
        ElementSurface mapped(surface, through, transform.Position(), transform.LossyScale());
        bool clipped = false;
        for (const DrawItem& item : CollectDrawItems(*element)) {
            // The clip is touched only when this item has one or the previous item left one in
            // force, so an unclipped item after a clipped one resets it.
            if (item.clip || clipped) {
                mapped.SetClip(item.clip ? std::optional<RectF>(ui::ToSurface(*item.clip, 0)) : std::nullopt);
                clipped = item.clip.has_value();
            }
            item.graphic->Draw(mapped, item.alpha);
        }
        // Keeps the last item's clip from cutting the next element or whatever is drawn on the
        // surface later.
        if (clipped) surface.SetClip(std::nullopt);
    }
}

}  // namespace engine
