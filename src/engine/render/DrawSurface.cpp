#include "engine/render/DrawSurface.hpp"

namespace engine {

namespace {

RecordingSurface::Command Make(RecordingSurface::Command::Kind kind) {
    RecordingSurface::Command c{};
    c.kind = kind;
    return c;
}

}  // namespace

void RecordingSurface::Clear(const Rgba& color) {
    commands_.clear();
    Command c = Make(Command::Kind::Clear);
    c.color = color;
    commands_.push_back(std::move(c));
}

void RecordingSurface::DrawImage(const ImageDraw& image) {
    Command c = Make(Command::Kind::Image);
    c.image = image;
    commands_.push_back(std::move(c));
}

void RecordingSurface::DrawText(const TextDraw& text) {
    Command c = Make(Command::Kind::Text);
    c.text = text;
    commands_.push_back(std::move(c));
}

void RecordingSurface::SetClip(const std::optional<RectF>& clip) {
    Command c = Make(Command::Kind::Clip);
    c.clip = clip;
    commands_.push_back(std::move(c));
}

void RecordingSurface::BlurDrawn() { commands_.push_back(Make(Command::Kind::Blur)); }

void RecordingSurface::DrawGeometry(const GeometryDraw& geometry) {
    Command c = Make(Command::Kind::Geometry);
    c.geometry = geometry;
    commands_.push_back(std::move(c));
}

void RecordingSurface::BeginTarget(const std::string& key, int, int, const std::optional<Rgba>& clear) {
    Command c = Make(Command::Kind::BeginTarget);
    c.target = key;
    if (clear) c.color = *clear;
    commands_.push_back(std::move(c));
}

void RecordingSurface::EndTarget() { commands_.push_back(Make(Command::Kind::EndTarget)); }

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
