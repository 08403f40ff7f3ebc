#pragma once
#include <cstddef>
// What the UI renderer draws on. The window backend draws with SDL2; the headless backend
// records the calls (tests read the record to check drawing order).
#include "engine/render/DrawTypes.hpp"

#include <optional>
#include <string>
#include <vector>

namespace engine {

class IDrawSurface {
public:
    virtual ~IDrawSurface() = default;
    virtual int Width() const = 0;
    virtual int Height() const = 0;
    virtual void Clear(const Rgba& color) = 0;
    virtual void DrawImage(const ImageDraw& image) = 0;
    virtual void DrawText(const TextDraw& text) = 0;
    // Limits later drawing to `clip` (nothing: the whole surface).
    virtual void SetClip(const std::optional<RectF>& clip) = 0;
    // Blurs (and dims) everything drawn so far in this frame; what is drawn after stays sharp.
    virtual void BlurDrawn() = 0;
    // Draws textured triangles.
    virtual void DrawGeometry(const GeometryDraw&) {}
    // Sends later drawing to the render texture `key` (`width` x `height`, cleared to `clear`
    // when given) until EndTarget.
    virtual void BeginTarget(const std::string& /*key*/, int /*width*/, int /*height*/, const std::optional<Rgba>& /*clear*/) {}
    virtual void EndTarget() {}
    // Frees the decoded images and rendered texts kept for drawing (they are made again when
    // next drawn); render textures stay. Returns how many were freed.
    virtual std::size_t ReleaseCachedImages() { return 0; }
};

// A surface that draws nothing and records every call, in order.
class RecordingSurface final : public IDrawSurface {
public:
    struct Command {
        enum class Kind { Clear, Image, Text, Clip, Blur, Geometry, BeginTarget, EndTarget } kind;
        ImageDraw image;
        TextDraw text;
        std::optional<RectF> clip;
        GeometryDraw geometry;
        std::string target;  // BeginTarget: the render texture's key
        Rgba color;          // Clear, and BeginTarget's clear colour
    };

    RecordingSurface(int width, int height) : width_(width), height_(height) {}
    int Width() const override { return width_; }
    int Height() const override { return height_; }
    void Resize(int width, int height) { width_ = width, height_ = height; }

    void Clear(const Rgba&) override;
    void DrawImage(const ImageDraw& image) override;
    void DrawText(const TextDraw& text) override;
    void SetClip(const std::optional<RectF>& clip) override;
    void BlurDrawn() override;
    void DrawGeometry(const GeometryDraw& geometry) override;
    void BeginTarget(const std::string& key, int width, int height, const std::optional<Rgba>& clear) override;
    void EndTarget() override;
    std::size_t ReleaseCachedImages() override {
        ++releases_;
        return 0;
    }

    const std::vector<Command>& Commands() const { return commands_; }
    // How often the caches were asked to be emptied.
    int Releases() const { return releases_; }
    // The text of every text command, in drawing order (runs joined).
    std::vector<std::string> Texts() const;

private:
    int width_;
    int height_;
    std::vector<Command> commands_;
    int releases_ = 0;
};

}  // namespace engine
