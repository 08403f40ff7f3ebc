#include "engine/render/DrawSurface.hpp"

namespace engine {

void RecordingSurface::Clear(const Rgba&) {
    commands_.clear();
    commands_.push_back({Command::Kind::Clear, {}, {}, {}});
}

void RecordingSurface::DrawImage(const ImageDraw& image) { commands_.push_back({Command::Kind::Image, image, {}, {}}); }
void RecordingSurface::DrawText(const TextDraw& text) { commands_.push_back({Command::Kind::Text, {}, text, {}}); }
void RecordingSurface::SetClip(const std::optional<RectF>& clip) { commands_.push_back({Command::Kind::Clip, {}, {}, clip}); }
void RecordingSurface::BlurDrawn() { commands_.push_back({Command::Kind::Blur, {}, {}, {}}); }

std::vector<std::string> RecordingSurface::Texts() const {
    std::vector<std::string> out;
    for (const auto& c : commands_) {
        if (c.kind != Command::Kind::Text) continue;
        std::string joined;
        for (const auto& run : c.text.runs) joined += run.text;
        out.push_back(joined);
    }
    return out;
}

}  // namespace engine
