#pragma once
// Renders NPC portraits into a texture for the dialog screen: the stage's template carries its
// own camera on the render-texture layer. Each NPC type's portrait is made once and kept;
// asking for another one hides the one shown.
//
//   auto* stage = engine::Resources::Instantiate("Prefabs/ObjectRenderTexture", screen);
//   image.texture = stage->GetComponent<ObjectRenderTexture>()->RenderNPCPortrait(npcTypeId)->Key();

#include <map>
#include <memory>

#include <glm/glm.hpp>

#include "engine/Component.hpp"
#include "engine/Handle.hpp"
#include "engine/render/RenderTexture.hpp"

// Where a portrait template sits on the stage: moved by `offset`, scaled by `scale`.
class RenderTextureOffset : public engine::Component {
public:
    glm::vec3 offset{0.0f};
    glm::vec3 scale{1.0f};
    const glm::vec3& Offset() const { return offset; }
    const glm::vec3& Scale() const { return scale; }
};

class ObjectRenderTexture : public engine::Component {
public:
    std::shared_ptr<engine::RenderTexture> renderTexture;
    std::map<int, engine::Handle<engine::GameObject>> objectDic;  // object type id -> portrait
    int objectTypeId = -1;                                        // the portrait shown

    // Shows that NPC type's portrait (nothing for another kind of object, logged) and returns
    // the texture.
    std::shared_ptr<engine::RenderTexture> RenderNPCPortrait(int id);
};
