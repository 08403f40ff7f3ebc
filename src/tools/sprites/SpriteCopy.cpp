/*
 * Rebuilds an object and its descendants under a given parent, carrying over names, active flags,
 * transforms and sprite renderer settings; other components are not copied.
 */
#include "tools/sprites/SpriteCopy.hpp"

#include "engine/GameObject.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/world/Transform.hpp"

namespace Zelk::Tools {

engine::GameObject& CopySpriteTree(const engine::GameObject& source, engine::GameObject* parent) {
    // The children as they are before the copy exists, so a copy made under its own source is
    // not copied again.
    const auto children = source.Children();
    auto& copy = engine::GameObject::Create(source.Name(), parent);
    if (const auto* t = source.GetComponent<engine::Transform>()) {
        auto& to = engine::Transform::Of(copy);
        // These values are relative to the parent, so a copy placed under its own source would
        // have the source's transform applied twice; MakeOutline resets them for that reason.
        to.localPosition = t->localPosition;
        to.localRotation = t->localRotation;
        to.localScale = t->localScale;
        to.layer = t->layer;
    }
    // An object without a sprite is still copied, which keeps the hierarchy and its offsets
    // intact.
    if (const auto* r = source.GetComponent<engine::SpriteRenderer>()) {
        auto& to = copy.AddComponent<engine::SpriteRenderer>();
        to.sprite = r->sprite;
        to.color = r->color;
        to.flipX = r->flipX;
        to.flipY = r->flipY;
        to.drawMode = r->drawMode;
        to.size = r->size;
        to.sortingOrder = r->sortingOrder;
        // Source and copy point to the same material afterwards.
        to.sharedMaterial = r->sharedMaterial;
    }
    for (auto* child : children) CopySpriteTree(*child, &copy);
    copy.SetActive(source.ActiveSelf());
    return copy;
}

}  // namespace Zelk::Tools
