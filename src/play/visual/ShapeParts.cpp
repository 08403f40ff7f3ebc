/*
 * Turns a wanted size in world units into a scaled sprite on its own child object. Callers can
 * nest shapes under a plain node and move, mirror or squash the whole group through that node,
 * while the base sprites' own dimensions do not matter.
 */
#include "play/visual/ShapeParts.hpp"

#include "engine/render/ShapeSprites.hpp"
#include "engine/world/Transform.hpp"

namespace Zelk::Scene::Play::Visual {

engine::GameObject& Node(engine::GameObject& parent, const std::string& name, glm::vec3 position) {
    auto& child = engine::GameObject::Create(name, &parent);
    engine::Transform::Of(child).localPosition = position;
    return child;
}

engine::SpriteRenderer& Shape(engine::GameObject& parent, const std::string& name, const engine::SpriteFrame& sprite,
                              glm::vec3 position, glm::vec2 size, engine::Rgba color, int order,
                              std::shared_ptr<engine::Material> material, float angle) {
    auto& object = Node(parent, name, position);
    auto& t = engine::Transform::Of(object);
    const glm::vec2 own = sprite.WorldSize();
    // A sprite 2 units wide that should be 0.5 wide gets an x scale of 0.25; an axis without
    // extent keeps scale 1 instead of dividing by zero.
    t.localScale = {own.x > 0 ? size.x / own.x : 1.0f, own.y > 0 ? size.y / own.y : 1.0f, 1.0f};
    if (angle != 0) t.SetLocalEulerAngles({0, 0, angle});
    auto& r = object.AddComponent<engine::SpriteRenderer>();
    r.sprite = sprite;
    r.color = color;
    r.sortingOrder = order;
    r.sharedMaterial = std::move(material);
    return r;
}

engine::SpriteFrame Box() { return engine::ShapeSprites::RoundedBox(100, 100, 18, 100); }
engine::SpriteFrame Disc() { return engine::ShapeSprites::Circle(100, 100); }
engine::SpriteFrame Tri() { return engine::ShapeSprites::Triangle(100, 100, 100); }

}  // namespace Zelk::Scene::Play::Visual
