/*
 * Searches the object tree from the world's roots, depth first, testing each active object's name
 * against the one asked for. WalkAll feeds the roots to Walk, and the visitor's result decides
 * whether the search goes on: FindActive stops it at the first match, while FindAllActive gathers
 * the matches and then sorts them by where they are drawn.
 */
#include "engine/script/ObjectLookup.hpp"

#include <algorithm>
#include <limits>
#include <map>

#include "engine/GameObject.hpp"
#include "engine/World.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/UiTraversal.hpp"

namespace engine::script {

namespace {

bool Counts(const GameObject& object) { return object.ActiveInHierarchy() && !object.IsDestroying(); }

// False means that the whole search stops. An object that does not count returns true, so its
// subtree is skipped but its siblings are still visited.
template <class F>
bool Walk(GameObject& object, F& visit) {
    if (!Counts(object)) return true;
    if (!visit(object)) return false;
    for (GameObject* child : object.Children()) {
        if (!Walk(*child, visit)) return false;
    }
    return true;
}

template <class F>
void WalkAll(F visit) {
    // A copy: nothing is created while walking, but the roots may be compacted later.
    std::vector<GameObject*> roots;
    for (const auto& root : detail::World::Get().roots) roots.push_back(root.get());
    for (GameObject* root : roots) {
        if (!Walk(*root, visit)) return;
    }
}

}  // namespace

// Compares from the last name upwards: for "TermsPopup/confirmButton" the object must be called
// confirmButton and its parent TermsPopup. Ancestors above the first name given are not looked at.
bool MatchesName(const GameObject& object, std::string_view name) {
    const GameObject* current = &object;
    while (true) {
        const std::size_t slash = name.rfind('/');
        const std::string_view last = slash == std::string_view::npos ? name : name.substr(slash + 1);
        if (current == nullptr || current->Name() != last) return false;
        if (slash == std::string_view::npos) return true;
        name = name.substr(0, slash);
        current = current->Parent();
    }
}

GameObject* FindActive(std::string_view name) {
    GameObject* found = nullptr;
    WalkAll([&](GameObject& object) {
        if (MatchesName(object, name)) {
            found = &object;
            return false;
        }
        return true;
    });
    return found;
}

std::vector<GameObject*> FindAllActive(std::string_view name) {
    std::vector<GameObject*> found;
    WalkAll([&](GameObject& object) {
        if (MatchesName(object, name)) found.push_back(&object);
        return true;
    });
    // One match needs no ordering, which spares the canvas update and the pass over the drawn
    // graphics.
    if (found.size() < 2) return found;
    // Where each object is first drawn: the first drawn graphic on it or under it.
    std::map<const GameObject*, std::size_t> drawn;
    std::size_t index = 0;
    Canvas::ForceUpdateCanvases();
    for (const auto& layer : CollectDrawLayers()) {
        for (const auto& item : layer.items) {
            // emplace leaves an existing entry alone, so each object keeps its lowest index: a
            // panel with graphics 4 and 7 beneath it is placed at 4.
            for (const GameObject* o = &item.graphic->gameObject(); o != nullptr; o = o->Parent()) drawn.emplace(o, index);
            ++index;
        }
    }
    auto order = [&](const GameObject* o) {
        const auto it = drawn.find(o);
        return it == drawn.end() ? std::numeric_limits<std::size_t>::max() : it->second;
    };
    std::stable_sort(found.begin(), found.end(), [&](const GameObject* a, const GameObject* b) { return order(a) < order(b); });
    return found;
}

}  // namespace engine::script
