#pragma once
// A copy of an object tree as the sprite tools need it: names, active flags, transforms and
// sprite renderers (sprite, colour, flips, draw mode, size, sorting order, shared material),
// children in order. Other components are not copied.

namespace engine {
class GameObject;
}

namespace Zelk::Tools {

// The copy, made as the last child of `parent` (null: at the scene's root).
engine::GameObject& CopySpriteTree(const engine::GameObject& source, engine::GameObject* parent);

}  // namespace Zelk::Tools
