/*
 * Keeps a colour and a renderer list and applies one to the other after either setter, so their
 * order does not matter.
 */
#include "tools/sprites/SpriteColorChanger.hpp"

void SpriteColorChanger::SetColor(const engine::Rgba& value) {
    color = value;
    OnValidate();
}

void SpriteColorChanger::SetSpriteRenderers(std::vector<engine::Handle<engine::SpriteRenderer>> renderers) {
    spriteRenderers = std::move(renderers);
    OnValidate();
}

void SpriteColorChanger::OnValidate() {
    if (!spriteRenderers) return;
    for (const auto& renderer : *spriteRenderers) {
        // Empty handles are skipped.
        if (auto* r = renderer.Get()) r->color = color;
    }
}
