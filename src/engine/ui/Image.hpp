#pragma once
// An image: a sprite (resource path; empty draws a plain colour rectangle), a colour and, for
// the Filled type, a fill amount that crops it from its origin.
#include "engine/ui/Graphic.hpp"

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

    float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount);

    void Draw(IDrawSurface& surface, float alpha) override;

private:
    float fillAmount_ = 1;
};

}  // namespace engine
