#pragma once
// Tints a list of sprite renderers with one colour: every edit of either value applies the
// colour to every renderer of the list; nothing happens while the list is unset.

#include <optional>
#include <vector>

#include "engine/Component.hpp"
#include "engine/Handle.hpp"
#include "engine/render/DrawTypes.hpp"
#include "engine/render/SpriteRenderer.hpp"

class SpriteColorChanger : public engine::Component {
public:
    const engine::Rgba& Color() const { return color; }
    void SetColor(const engine::Rgba& value);
    void SetSpriteRenderers(std::vector<engine::Handle<engine::SpriteRenderer>> renderers);
    // Called after each edit.
    void OnValidate();

private:
    engine::Rgba color;
    std::optional<std::vector<engine::Handle<engine::SpriteRenderer>>> spriteRenderers;
};
