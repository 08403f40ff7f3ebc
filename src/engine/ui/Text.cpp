/*
 * Draws a label by turning its text into coloured runs and handing them to the surface with sizes
 * and rectangle converted to surface pixels.
 */
#include "engine/ui/Text.hpp"

#include "engine/ui/RectTransform.hpp"

#include <cmath>

namespace engine {

std::vector<TextRun> Text::Runs(float alpha) const {
    Rgba base = DrawColor(alpha);
    if (!richText) return {TextRun{text_, base, false, false, 0}};
    return ParseRichText(text_, base);
}

void Text::Draw(IDrawSurface& surface, float alpha) {
    if (text_.empty()) return;
    auto& rt = rectTransform();
    WorldRect r = rt.WorldRectangle();
    float scale = std::abs(rt.WorldPlacement().sy);
    TextDraw draw;
    draw.runs = Runs(alpha);
    // Only runs with their own size are scaled; 0, as in the plain run, stays 0.
    for (auto& run : draw.runs)
        if (run.size > 0) run.size = std::max(1, static_cast<int>(std::lround(run.size * scale)));
    draw.rect = ui::ToSurface(r, static_cast<float>(surface.Height()));
    // The floor of 1 matters at small scales: 28 at 0.01 would round to 0.
    draw.fontSize = std::max(1, static_cast<int>(std::lround(fontSize * scale)));
    draw.alignment = alignment;
    surface.DrawText(draw);
}

}  // namespace engine
