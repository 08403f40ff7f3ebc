/*
 * Works out the scale and size of UI content and runs the layout pass. A nested canvas forwards
 * both questions to the outermost canvas above it. The answers are computed on each call from one
 * shared screen size, so a new size or changed setting counts from the next call.
 */
#include "engine/ui/Canvas.hpp"

#include "engine/GameObject.hpp"
#include "engine/ui/LayoutGroup.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Scroller.hpp"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
Vector2& Screen() {
    static Vector2 screen = ui::V2(1280, 720);
    return screen;
}

int Depth(const GameObject& o) {
    int depth = 0;
    for (const GameObject* p = o.Parent(); p; p = p->Parent()) ++depth;
    return depth;
}
}  // namespace

void Canvas::Awake() { gameObject().GetOrAddComponent<RectTransform>(); }

bool Canvas::IsRootCanvas() const {
    GameObject* parent = gameObject().Parent();
    return parent == nullptr || parent->GetComponentInParent<Canvas>() == nullptr;
}

Canvas* Canvas::RootCanvas() {
    Canvas* root = this;
    // The walk does not stop at the first canvas found: the last one met, nearest the top, wins.
    for (GameObject* o = gameObject().Parent(); o; o = o->Parent())
        if (auto* c = o->GetComponent<Canvas>()) root = c;
    return root;
}

float Canvas::ScaleFactor() const {
    if (!IsRootCanvas()) return const_cast<Canvas*>(this)->RootCanvas()->ScaleFactor();
    if (scaleMode == ScaleMode::ConstantPixelSize) return constantScaleFactor > 0 ? constantScaleFactor : 1;
    Vector2 screen = Screen();
    // A size of zero or less has no usable logarithm.
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || screen.x <= 0 || screen.y <= 0) return 1;
    float logWidth = std::log2(screen.x / referenceResolution.x);
    float logHeight = std::log2(screen.y / referenceResolution.y);
    float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    // For a 1080x1920 reference on a 540x1920 screen the logs are -1 and 0: match 0 gives 0.5,
    // match 0.5 about 0.71, match 1 gives 1.
    return std::pow(2.0f, logWidth + (logHeight - logWidth) * match);
}

Vector2 Canvas::CanvasSize() const {
    if (!IsRootCanvas()) return const_cast<Canvas*>(this)->RootCanvas()->CanvasSize();
    float scale = ScaleFactor();
    return ui::V2(Screen().x / scale, Screen().y / scale);
}

void Canvas::SetScreenSize(int width, int height) { Screen() = ui::V2(static_cast<float>(width), static_cast<float>(height)); }
Vector2 Canvas::ScreenSize() { return Screen(); }

void Canvas::ForceUpdateCanvases() {
    auto groups = FindObjectsOfType<LayoutGroup>();
    // A group sets its children's rectangles, so an outer group must run before an inner one reads
    // its own.
    std::stable_sort(groups.begin(), groups.end(),
                     [](LayoutGroup* a, LayoutGroup* b) { return Depth(a->gameObject()) < Depth(b->gameObject()); });
    for (auto* group : groups)
        if (group->IsActiveAndEnabled()) group->SetLayoutNow();
    for (auto* scroller : FindObjectsOfType<Scroller>())
        if (scroller->IsActiveAndEnabled()) scroller->RefreshVisibleCells();
}

}  // namespace engine
