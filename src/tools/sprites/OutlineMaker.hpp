#pragma once
// Gives every sprite of the object's hierarchy an outline copy drawn behind all of them: a
// copy of the sprite's object (with its children) under it, at the origin, unrotated and
// unscaled, with the outline material and a sorting order one below the lowest of the
// hierarchy. Runs once: a second call finds the last copy made and does nothing.

#include <memory>
#include <vector>

#include "engine/Component.hpp"
#include "engine/Handle.hpp"
#include "engine/GameObject.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/SpriteRenderer.hpp"

class OutlineMaker : public engine::Component {
public:
    std::shared_ptr<engine::Material> outlineMat;
    int layerOrder = 0;
    int arrayCheck = 0;
    bool continueCheck = false;
    engine::Handle<engine::GameObject> outlineParent;  // kept for the editor; not used
    engine::Handle<engine::GameObject> child;
    engine::Handle<engine::GameObject> childException;
    engine::Handle<engine::SpriteRenderer> outlineRender;
    std::vector<engine::Handle<engine::GameObject>> outlineException;

    void MakeOutline();
};
