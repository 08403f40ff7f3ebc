#pragma once
// An image: a sprite (resource path; empty draws a plain colour rectangle), a colour and, for
// the Filled type, a fill amount that crops it from its origin. An optional material tints it
// as a world sprite's material would (the metal tint: colour x lerp(white, "_MainColor",
// clamp01("_MainColorAlpha"))); its other properties are only stored.
#include "engine/render/Material.hpp"
#include "engine/ui/Graphic.hpp"

#include <memory>
#include <string>

namespace engine {

class Image : public Graphic {
public:
    enum class Type { Simple, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };

    std::string sprite;
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    // Horizontal: 0 fills from the left, 1 from the right. Vertical: 0 from the bottom, 1 from the top.
    int fillOrigin = 0;
    // None draws with the default look.
    std::shared_ptr<Material> material;

    float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount);

    void Draw(IDrawSurface& surface, float alpha) override;
    // The colour it is drawn with: DrawColor under the material's tint.
    Rgba DrawnColor(float groupAlpha) const;

private:
    float fillAmount_ = 1;
};

}  // namespace engine
