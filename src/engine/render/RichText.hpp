#pragma once
// Rich text of text labels: <color=#RRGGBB>, <color=#RRGGBBAA>, <color=name>, <b>, <i>,
// <size=N> and their closing tags; &lt; &gt; &amp; stand for < > &. A tag that is not one of
// these, or a closing tag with nothing open, is shown as it stands.
#include "engine/render/DrawTypes.hpp"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

std::vector<TextRun> ParseRichText(std::string_view text, const Rgba& baseColor);

// Makes any text (names and chat of other players) show literally in a rich-text label:
// its markup characters become entities, so it can neither colour nor break the label.
std::string EscapeRichText(std::string_view text);

// "#RRGGBB", "#RRGGBBAA" or a colour name (red, green, blue, white, black, yellow, cyan,
// magenta, grey, gray, orange).
std::optional<Rgba> ParseColor(std::string_view value);

}  // namespace engine
