/*
 * Stores named material values and turns them into the final look of a renderer. The Find methods
 * tell an unset property from a set one, and the Get methods put a default in its place. Resolve
 * relies on that difference: it asks the property block first and the material second, for each
 * property on its own, and skips an effect whose property neither one has.
 */
#include "engine/render/Material.hpp"

#include <algorithm>

namespace engine {

std::optional<float> MaterialProperties::FindFloat(std::string_view name) const {
    auto it = floats_.find(name);
    if (it == floats_.end()) return std::nullopt;
    return it->second;
}

std::optional<Rgba> MaterialProperties::FindColor(std::string_view name) const {
    auto it = colors_.find(name);
    if (it == colors_.end()) return std::nullopt;
    return it->second;
}

bool MaterialProperties::HasTexture(std::string_view name) const { return textures_.find(name) != textures_.end(); }

float MaterialProperties::GetFloat(std::string_view name) const { return FindFloat(name).value_or(0.0f); }
Rgba MaterialProperties::GetColor(std::string_view name) const { return FindColor(name).value_or(Rgba{}); }

std::string MaterialProperties::GetTexture(std::string_view name) const {
    auto it = textures_.find(name);
    return it == textures_.end() ? std::string() : it->second;
}

std::shared_ptr<Material> Material::InstanceOf(const Material& source) {
    auto copy = std::make_shared<Material>(source);
    // The suffix is added once: an instance of an instance keeps the name it has.
    if (copy->name_.find(" (Instance)") == std::string::npos) copy->name_ += " (Instance)";
    return copy;
}

MaterialEffects MaterialEffects::Resolve(const Rgba& rendererColor, const Material* material, const MaterialPropertyBlock* block) {
    auto findFloat = [&](std::string_view name) -> std::optional<float> {
        if (block)
            if (auto v = block->FindFloat(name)) return v;
        if (material) return material->FindFloat(name);
        return std::nullopt;
    };
    auto findColor = [&](std::string_view name) -> std::optional<Rgba> {
        if (block)
            if (auto v = block->FindColor(name)) return v;
        if (material) return material->FindColor(name);
        return std::nullopt;
    };
    auto clamp01 = [](float v) { return std::clamp(v, 0.0f, 1.0f); };

    MaterialEffects out;
    Rgba c = rendererColor;
    if (auto tint = findColor("_Color")) {
        c.r *= tint->r;
        c.g *= tint->g;
        c.b *= tint->b;
        c.a *= tint->a;
    }
    // Clamped, so an alpha of 1.5 acts as 1 and can't brighten the renderer.
    if (auto alpha = findFloat("_Alpha")) c.a *= clamp01(*alpha);
    if (auto metal = findColor("_MainColor")) {
        // Without "_MainColorAlpha" the strength is 0 and the tint changes nothing. With a red of
        // 0.2 and a strength of 0.5 the factor is 1 + (0.2 - 1) * 0.5 = 0.6.
        const float t = clamp01(findFloat("_MainColorAlpha").value_or(0.0f));
        c.r *= 1.0f + (metal->r - 1.0f) * t;
        c.g *= 1.0f + (metal->g - 1.0f) * t;
        c.b *= 1.0f + (metal->b - 1.0f) * t;
    }
    out.color = c;
    out.hitAlpha = clamp01(findFloat("_HitAlpha").value_or(0.0f));
    // Tests for presence, not for a non-empty path: a block that sets an empty texture still hides
    // the material's one, and the renderer keeps its own sprite.
    if (block && block->HasTexture("_MainTex")) {
        out.texture = block->GetTexture("_MainTex");
    } else if (material && material->HasTexture("_MainTex")) {
        out.texture = material->GetTexture("_MainTex");
    }
    return out;
}

}  // namespace engine
