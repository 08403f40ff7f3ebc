/*
 * Prunes the group's list, comparing renderers by address and also dropping handles that are empty
 * or whose renderer is being destroyed.
 */
#include "play/character/RendererGroup.hpp"

#include <algorithm>

void RendererGroup::Remove(const std::vector<engine::Renderer*>& gone) {
    std::erase_if(renderers, [&](const engine::Handle<engine::Renderer>& r) {
        engine::Renderer* p = r.Get();
        return p == nullptr || p->IsDestroying() || std::find(gone.begin(), gone.end(), p) != gone.end();
    });
}
