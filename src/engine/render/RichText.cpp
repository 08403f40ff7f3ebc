/*
 * Splits marked-up text into runs of one style each, and escapes plain text so that it passes
 * through unchanged. ParseRichText walks the text once, gathering characters until a tag changes
 * the style; then it flushes them as a run. A stack remembers the style before each open tag, so
 * closing a tag restores it. Markup that isn't understood stays visible as text.
 */
#include "engine/render/RichText.hpp"

#include <array>
#include <charconv>
#include <utility>

namespace engine {
namespace {

int Hex(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    // Marks a character that is no hex digit; ParseColor then rejects the whole value.
    return -1;
}

struct Style {
    Rgba color;
    bool bold = false;
    bool italic = false;
    int size = 0;
};

enum class TagKind { Color, Bold, Italic, Size };

}  // namespace

std::optional<Rgba> ParseColor(std::string_view value) {
    // Names must match exactly, in lower case.
    static const std::array<std::pair<std::string_view, Rgba>, 11> kNames{{
        {"red", {1, 0, 0, 1}}, {"green", {0, 0.5f, 0, 1}}, {"blue", {0, 0, 1, 1}}, {"white", {1, 1, 1, 1}},
        {"black", {0, 0, 0, 1}}, {"yellow", {1, 1, 0, 1}}, {"cyan", {0, 1, 1, 1}}, {"magenta", {1, 0, 1, 1}},
        {"grey", {0.5f, 0.5f, 0.5f, 1}}, {"gray", {0.5f, 0.5f, 0.5f, 1}}, {"orange", {1, 0.65f, 0, 1}},
    }};
    // Quotes go first, so a quoted hex value works like a bare one.
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
    if (!value.empty() && value[0] == '#') {
        std::string_view hex = value.substr(1);
        if (hex.size() != 6 && hex.size() != 8) return std::nullopt;
        // Alpha starts at 1 for the six-digit form: #ff8000 gives 1, 128 / 255 = 0.502, 0 and 1.
        std::array<float, 4> parts{1, 1, 1, 1};
        for (size_t i = 0; i < hex.size(); i += 2) {
            int hi = Hex(hex[i]), lo = Hex(hex[i + 1]);
            if (hi < 0 || lo < 0) return std::nullopt;
            parts[i / 2] = static_cast<float>(hi * 16 + lo) / 255.0f;
        }
        return Rgba{parts[0], parts[1], parts[2], parts[3]};
    }
    for (const auto& [name, color] : kNames)
        if (value == name) return color;
    return std::nullopt;
}

std::vector<TextRun> ParseRichText(std::string_view text, const Rgba& baseColor) {
    std::vector<TextRun> runs;
    // Each entry pairs the kind of an open tag with the style in force before it, not the style
    // the tag set.
    std::vector<std::pair<TagKind, Style>> stack;
    Style style{baseColor};
    std::string current;

    auto flush = [&] {
        // Tags with no text between them produce no empty run.
        if (current.empty()) return;
        runs.push_back(TextRun{std::move(current), style.color, style.bold, style.italic, style.size});
        // A moved-from string has an unspecified value, so it is cleared before reuse.
        current.clear();
    };
    auto open = [&](TagKind kind, const Style& next) {
        // The pending text still belongs to the old style and must be flushed before the switch.
        flush();
        stack.emplace_back(kind, style);
        style = next;
    };
    auto close = [&](TagKind kind) {
        // Searches from the innermost tag outwards and also drops the tags opened inside the
        // match. In "<b><i>x</b>y" the y is plain, and a later "</i>" finds no partner and is
        // shown as text.
        for (auto it = stack.rbegin(); it != stack.rend(); ++it) {
            if (it->first != kind) continue;
            flush();
            style = it->second;
            // The base of the next reverse iterator points at the matched entry itself, so that
            // entry is erased with those above it. The style has to be copied out first.
            stack.erase(std::next(it).base(), stack.end());
            return true;
        }
        return false;
    };

    size_t i = 0;
    while (i < text.size()) {
        char c = text[i];
        if (c == '&') {
            static const std::array<std::pair<std::string_view, char>, 3> kEntities{{{"&lt;", '<'}, {"&gt;", '>'}, {"&amp;", '&'}}};
            bool matched = false;
            for (const auto& [entity, ch] : kEntities) {
                if (text.substr(i, entity.size()) == entity) {
                    current += ch;
                    // Skipping the whole entity prevents decoding twice: "&amp;lt;" becomes
                    // "&lt;", not "<".
                    i += entity.size();
                    matched = true;
                    break;
                }
            }
            if (!matched) current += text[i++];
            continue;
        }
        if (c != '<') {
            current += c;
            ++i;
            continue;
        }
        size_t end = text.find('>', i + 1);
        // With no ">" left, the "<" is an ordinary character.
        if (end == std::string_view::npos) {
            current += c;
            ++i;
            continue;
        }
        std::string_view tag = text.substr(i + 1, end - i - 1);
        bool handled = false;
        if (tag == "b" || tag == "i") {
            Style next = style;
            (tag == "b" ? next.bold : next.italic) = true;
            open(tag == "b" ? TagKind::Bold : TagKind::Italic, next);
            handled = true;
        } else if (tag.starts_with("color=")) {
            if (auto color = ParseColor(tag.substr(6))) {
                Style next = style;
                // The base alpha still applies, so fading a label fades its coloured parts too. A
                // tag alpha of 0.5 under a base alpha of 0.5 gives 0.25.
                next.color = Rgba{color->r, color->g, color->b, color->a * baseColor.a};
                open(TagKind::Color, next);
                handled = true;
            }
        } else if (tag.starts_with("size=")) {
            int size = 0;
            auto digits = tag.substr(5);
            auto [ptr, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), size);
            // The number must fill the whole value and be positive: "12px", "0" and numbers too
            // large for int leave the tag as text.
            if (ec == std::errc() && ptr == digits.data() + digits.size() && size > 0) {
                Style next = style;
                next.size = size;
                open(TagKind::Size, next);
                handled = true;
            }
        } else if (tag == "/b") {
            handled = close(TagKind::Bold);
        } else if (tag == "/i") {
            handled = close(TagKind::Italic);
        } else if (tag == "/color") {
            handled = close(TagKind::Color);
        } else if (tag == "/size") {
            handled = close(TagKind::Size);
        }
        if (handled) {
            i = end + 1;
        } else {
            // Just the "<" is consumed, so the rest is scanned again. In "a < b <i>c</i>" the
            // first "<" pairs with the ">" of "<i>" and fails, yet "<i>" is still found
            // afterwards.
            current += c;
            ++i;
        }
    }
    // Text after the last tag, and text inside tags never closed, is still pending here.
    flush();
    return runs;
}

std::string EscapeRichText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            // Escaping "&" as well lets typed entities survive: "&lt;" becomes "&amp;lt;", which
            // ParseRichText turns back into "&lt;".
            case '&': out += "&amp;"; break;
            default: out += c;
        }
    }
    return out;
}

}  // namespace engine
