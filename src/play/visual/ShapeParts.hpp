#pragma once
// Pieces of the models built in code: plain child nodes and shape sprites sized in world units.
//
//   auto& body = Node(root, "Body", {0, 0.5f, 0});
//   Shape(body, "Head", ShapeSprites::Circle(100), {0, 0.4f, 0}, {0.6f, 0.6f}, brown, 20, material);

#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "engine/GameObject.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/SpriteFrame.hpp"
#include "engine/render/SpriteRenderer.hpp"

namespace Zelk::Scene::Play::Visual {

engine::GameObject& Node(engine::GameObject& parent, const std::string& name, glm::vec3 position);

// A sprite of `size` world units on a new child of `parent` at `position`, turned by `angle`
// degrees, drawn with `material` (none: plain).
engine::SpriteRenderer& Shape(engine::GameObject& parent, const std::string& name, const engine::SpriteFrame& sprite,
                              glm::vec3 position, glm::vec2 size, engine::Rgba color, int order,
                              std::shared_ptr<engine::Material> material = nullptr, float angle = 0);

engine::SpriteFrame Box();
engine::SpriteFrame Disc();
engine::SpriteFrame Tri();

}  // namespace Zelk::Scene::Play::Visual
