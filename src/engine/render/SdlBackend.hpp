#pragma once
// The window backend: an SDL2 window; every frame is drawn into an off-screen target first, so
// the blur can read what was drawn and a screenshot can be taken at any time.
#include "engine/audio/MixerAudioOutput.hpp"
#include "engine/render/Backend.hpp"

#include <map>
#include <memory>
#include <string>
#include <utility>

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace engine {

class SdlSurface final : public IDrawSurface {
public:
    SdlSurface(SDL_Renderer* renderer, SDL_Texture* target, int width, int height, std::string fontPath, std::string resourceRoot);
    ~SdlSurface() override;

    int Width() const override { return width_; }
    int Height() const override { return height_; }
    void Clear(const Rgba& color) override;
    void DrawImage(const ImageDraw& image) override;
    void DrawText(const TextDraw& text) override;
    void SetClip(const std::optional<RectF>& clip) override;
    void BlurDrawn() override;
    void DrawGeometry(const GeometryDraw& geometry) override;
    void BeginTarget(const std::string& key, int width, int height, const std::optional<Rgba>& clear) override;
    void EndTarget() override;
    std::size_t ReleaseCachedImages() override;

private:
    TTF_Font* Font(int size, bool bold, bool italic);
    SDL_Texture* Sprite(const std::string& path);
    // The sprite's shape in white (its alpha kept), for the additive hit flash.
    SDL_Texture* Silhouette(const std::string& path);
    // A piece of text rendered once and kept (keyed by font, size, colour and text).
    SDL_Texture* TextTexture(TTF_Font* font, const std::string& text, bool bold, int size, const Rgba& color);

    SDL_Renderer* renderer_;
    SDL_Texture* target_;
    int width_;
    int height_;
    std::string fontPath_;
    std::string resourceRoot_;
    std::map<std::pair<int, int>, TTF_Font*> fonts_;
    std::map<std::string, SDL_Texture*> sprites_;
    std::map<std::string, SDL_Texture*> texts_;
    std::map<std::string, SDL_Texture*> silhouettes_;
    std::map<std::string, SDL_Texture*> targets_;  // render textures by key
};

class SdlBackend final : public IBackend {
public:
    // Opens the window; Ok() tells whether it worked.
    explicit SdlBackend(const BackendOptions& options);
    ~SdlBackend() override;
    bool Ok() const { return surface_ != nullptr; }

    bool IsHeadless() const override { return false; }
    int Width() const override { return width_; }
    int Height() const override { return height_; }
    std::vector<InputEvent> PollEvents() override;
    IDrawSurface& Surface() override { return *surface_; }
    void Present() override;
    bool SaveScreenshot(const std::string& path) override;
    IAudioOutput& Audio() override { return *audio_; }

private:
    int width_;
    int height_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* target_ = nullptr;
    std::unique_ptr<SdlSurface> surface_;
    std::unique_ptr<MixerAudioOutput> audio_;
};

}  // namespace engine
