#pragma once
// Materials of world renderers: named floats, colours and textures. There are no shaders:
// the drawing knows a fixed set of properties and applies them itself:
// - "_Color" multiplies the renderer colour, "_Alpha" its alpha ("_DefaultAlpha" only keeps
//   the alpha a renderer was given, for effects that return to it);
// - metal tint: the colour is multiplied by lerp(white, "_MainColor", clamp01("_MainColorAlpha"));
// - "_HitAlpha" above 0 draws the sprite a second time in white, added, at that strength.
// A property block on a renderer overrides its material's values, property by property.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/render/DrawTypes.hpp"

namespace engine {

class MaterialProperties {
public:
    void SetFloat(const std::string& name, float value) { floats_[name] = value; }
    void SetColor(const std::string& name, const Rgba& value) { colors_[name] = value; }
    void SetTexture(const std::string& name, const std::string& sprite) { textures_[name] = sprite; }
    // The value, or 0 / white / "" when not set.
    float GetFloat(std::string_view name) const;
    Rgba GetColor(std::string_view name) const;
    std::string GetTexture(std::string_view name) const;
    std::optional<float> FindFloat(std::string_view name) const;
    std::optional<Rgba> FindColor(std::string_view name) const;
    bool HasFloat(std::string_view name) const { return FindFloat(name).has_value(); }
    bool HasColor(std::string_view name) const { return FindColor(name).has_value(); }
    bool HasTexture(std::string_view name) const;
    // Set under any kind.
    bool HasProperty(std::string_view name) const { return HasFloat(name) || HasColor(name) || HasTexture(name); }

protected:
    std::map<std::string, float, std::less<>> floats_;
    std::map<std::string, Rgba, std::less<>> colors_;
    std::map<std::string, std::string, std::less<>> textures_;
};

class Material : public MaterialProperties {
public:
    explicit Material(std::string name = "Material") : name_(std::move(name)) {}
    // A copy has the same values and its own name "<name> (Instance)".
    static std::shared_ptr<Material> InstanceOf(const Material& source);

    const std::string& Name() const { return name_; }

private:
    std::string name_;
};

class MaterialPropertyBlock : public MaterialProperties {
public:
    bool IsEmpty() const { return floats_.empty() && colors_.empty() && textures_.empty(); }
    void Clear() {
        floats_.clear();
        colors_.clear();
        textures_.clear();
    }
};

// What the fixed effects make of a renderer's colour under its material and block.
struct MaterialEffects {
    Rgba color;           // the colour to draw with
    float hitAlpha = 0;   // strength of the added white pass, 0..1
    std::string texture;  // "_MainTex" when set, else empty (the renderer's sprite)

    static MaterialEffects Resolve(const Rgba& rendererColor, const Material* material, const MaterialPropertyBlock* block);
};

}  // namespace engine
