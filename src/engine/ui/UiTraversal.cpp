/*
 * Builds the ordered list of graphics to draw. CollectDrawLayers starts one Walk for each root or
 * separately sorted canvas, and Walk goes down the tree carrying alpha, raycast blocking and clip.
 * Each graphic is stored with the values in force at its object, so users of the list need not
 * look at its parents again.
 */
#include "engine/ui/UiTraversal.hpp"

#include "engine/GameObject.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/RectMask.hpp"
#include "engine/ui/RectTransform.hpp"

#include <algorithm>

namespace engine {
namespace {

// Passed by value down the tree, so a group or mask affects its own subtree and not its siblings.
struct State {
    float alpha = 1;
    bool blocks = true;
    std::optional<WorldRect> clip;
};

WorldRect Intersect(const WorldRect& a, const WorldRect& b) {
    float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    float x1 = std::min(a.Right(), b.Right()), y1 = std::min(a.Top(), b.Top());
    // Rectangles that do not meet give a zero size instead of a negative one: 0 to 100 against 150
    // to 200 gives width 0.
    return WorldRect{x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

void Walk(GameObject& object, State state, DrawLayer& layer, bool isLayerRoot) {
    if (!object.ActiveInHierarchy() || object.IsDestroying()) return;
    if (!isLayerRoot) {
        // Such a canvas gets a layer of its own, so entering it here would draw it twice. The
        // layer's root is exempt, or its own walk would end at once.
        if (auto* canvas = object.GetComponent<Canvas>(); canvas && canvas->overrideSorting && canvas->Enabled()) return;
    }
    if (auto* group = object.GetComponent<CanvasGroup>(); group && group->Enabled()) {
        // Alphas multiply, so 0.5 inside 0.5 gives 0.25; ignoreParentGroups starts again from the
        // group's own values.
        state.alpha = group->ignoreParentGroups ? group->alpha : state.alpha * group->alpha;
        state.blocks = group->ignoreParentGroups ? group->blocksRaycasts : state.blocks && group->blocksRaycasts;
    }
    if (object.GetComponent<RectMask>() != nullptr) {
        if (auto* rt = object.GetComponent<RectTransform>()) {
            WorldRect r = rt->WorldRectangle();
            state.clip = state.clip ? Intersect(*state.clip, r) : r;
        }
    }
    // An object's graphics come before its children's, which therefore draw on top. The mask was
    // applied above, so it clips graphics on its own object too.
    for (auto* graphic : object.GetComponents<Graphic>())
        if (graphic->Enabled()) layer.items.push_back(DrawItem{graphic, state.alpha, state.blocks, state.clip});
    for (auto* child : object.Children()) Walk(*child, state, layer, false);
}

}  // namespace

std::vector<DrawLayer> CollectDrawLayers() {
    std::vector<DrawLayer> layers;
    for (auto* canvas : FindObjectsOfType<Canvas>()) {
        if (!canvas->IsActiveAndEnabled()) continue;
        // A nested canvas without its own sorting is drawn within the layer of the canvas above
        // it.
        if (!canvas->IsRootCanvas() && !canvas->overrideSorting) continue;
        DrawLayer layer{canvas, {}};
        // A layer of a nested canvas starts with the groups above it.
        State state;
        if (GameObject* parent = canvas->gameObject().Parent()) {
            auto effect = CanvasGroup::EffectAt(*parent);
            state.alpha = effect.alpha;
            state.blocks = effect.blocksRaycasts;
        }
        Walk(canvas->gameObject(), state, layer, true);
        layers.push_back(std::move(layer));
    }
    // The sort must be stable: canvases with equal sortingOrder keep the order in which they were
    // found.
    std::stable_sort(layers.begin(), layers.end(),
                     [](const DrawLayer& a, const DrawLayer& b) { return a.canvas->sortingOrder < b.canvas->sortingOrder; });
    return layers;
}

std::vector<DrawItem> CollectDrawItems(GameObject& root) {
    DrawLayer layer;
    // Passing true lets a root that is itself a separately sorted canvas be walked.
    Walk(root, State{}, layer, true);
    return std::move(layer.items);
}

}  // namespace engine
