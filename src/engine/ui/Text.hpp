#pragma once
// A text label: text, colour, font size, alignment and optional rich text (colour, bold,
// italic and size tags). Text from other players goes through Text::Escape first.
#include "engine/render/RichText.hpp"
#include "engine/ui/Graphic.hpp"

#include <string>
#include <string_view>

namespace engine {

using TextAnchor = TextAlignment;

class Text : public Graphic {
public:
    int fontSize = 28;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool richText = true;

    const std::string& text() const { return text_; }
    void SetText(std::string value) { text_ = std::move(value); }

    // The runs the label draws (rich text parsed, or the text as one run).
    std::vector<TextRun> Runs(float alpha = 1) const;
    void Draw(IDrawSurface& surface, float alpha) override;

    // Markup of `text` shown literally in a rich-text label.
    static std::string Escape(std::string_view text) { return EscapeRichText(text); }

private:
    std::string text_;
};

}  // namespace engine
