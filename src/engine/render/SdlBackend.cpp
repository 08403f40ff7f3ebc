/*
 * Draws frames with SDL2 into an off-screen texture, copies that to the window, and turns SDL
 * events into the engine's input events. SdlBackend owns the window, the renderer and the
 * off-screen target, and lends the last two to SdlSurface, which draws and keeps the fonts and
 * textures it has made. A frame runs from Clear through the draw calls to Present; BeginTarget
 * sends drawing into a keyed texture until EndTarget brings it back. DrawImage and DrawGeometry
 * can then use that key like a sprite path.
 */
#include "engine/render/SdlBackend.hpp"
#include "engine/render/PngWriter.hpp"

#include "engine/sprites/RuntimeSprites.hpp"

#include <SDL.h>
#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <vector>
#include <cstdint>
#include <cmath>
#include <filesystem>

// The display's libraries (desktop bus, GL driver) keep allocations made in these calls for
// the life of the process; they are not ours to free, so the leak checker ignores them.
#if defined(__SANITIZE_ADDRESS__)
#define IGNORE_DRIVER_ALLOCATIONS __lsan::ScopedDisabler ignoreDriverAllocations
#else
#define IGNORE_DRIVER_ALLOCATIONS static_cast<void>(0)
#endif

namespace engine {
namespace {

SDL_Rect ToSdl(const RectF& r) {
    int left = static_cast<int>(std::lround(r.x));
    int top = static_cast<int>(std::lround(r.y));
    return SDL_Rect{left, top, static_cast<int>(std::lround(r.x + r.w)) - left, static_cast<int>(std::lround(r.y + r.h)) - top};
}

// Keypad Enter counts as Return and the Android back key as Escape. Letters and digits end up as
// Other; typed characters come through PollEvents as Text events instead.
KeyCode ToKey(SDL_Keycode key) {
    switch (key) {
        case SDLK_ESCAPE: case SDLK_AC_BACK: return KeyCode::Escape;
        case SDLK_RETURN: case SDLK_KP_ENTER: return KeyCode::Return;
        case SDLK_BACKSPACE: return KeyCode::Backspace;
        case SDLK_TAB: return KeyCode::Tab;
        case SDLK_LEFT: return KeyCode::Left;
        case SDLK_RIGHT: return KeyCode::Right;
        case SDLK_UP: return KeyCode::Up;
        case SDLK_DOWN: return KeyCode::Down;
        default: return KeyCode::Other;
    }
}

int ToButton(Uint8 button) {
    switch (button) {
        case SDL_BUTTON_LEFT: return 0;
        case SDL_BUTTON_RIGHT: return 1;
        default: return 2;
    }
}

// One drawn piece of a text line: a part of one run.
struct Piece {
    std::string text;
    const TextRun* run;
    int width;
};

struct Line {
    std::vector<Piece> pieces;
    int width = 0;
    int height = 0;
};

}  // namespace

SdlSurface::SdlSurface(SDL_Renderer* renderer, SDL_Texture* target, int width, int height, std::string fontPath, std::string resourceRoot)
    : renderer_(renderer), target_(target), width_(width), height_(height), fontPath_(std::move(fontPath)), resourceRoot_(std::move(resourceRoot)) {}

// Frees the render textures too, which ReleaseCachedImages leaves alone. The renderer must still
// exist here, since SDL frees a renderer's textures along with it.
SdlSurface::~SdlSurface() {
    for (auto& [key, font] : fonts_) TTF_CloseFont(font);
    for (auto& [path, texture] : sprites_)
        if (texture) SDL_DestroyTexture(texture);
    for (auto& [key, texture] : texts_)
        if (texture) SDL_DestroyTexture(texture);
    for (auto* textures : {&silhouettes_, &targets_})
        for (auto& [key, texture] : *textures)
            if (texture) SDL_DestroyTexture(texture);
}

// Drops only what can be made again on demand. Fonts stay open, and the textures in targets_ stay
// because what was drawn into them has no file to reload from. The count is of cache entries,
// including those that remember a failed load; such paths are tried again after this.
std::size_t SdlSurface::ReleaseCachedImages() {
    std::size_t freed = 0;
    for (auto* textures : {&sprites_, &texts_, &silhouettes_}) {
        for (auto& [key, texture] : *textures) {
            if (texture) SDL_DestroyTexture(texture);
            ++freed;
        }
        textures->clear();
    }
    return freed;
}

// Each size and style has its own handle, as TTF_SetFontStyle changes the handle itself. Style is
// two bits in the key: 1 for bold, 2 for italic, 3 for both. A failed open is stored as null, so
// its error is logged once and not in every frame.
TTF_Font* SdlSurface::Font(int size, bool bold, bool italic) {
    size = std::clamp(size, 1, 512);
    auto key = std::make_pair(size, (bold ? 1 : 0) | (italic ? 2 : 0));
    auto it = fonts_.find(key);
    if (it != fonts_.end()) return it->second;
    TTF_Font* font = TTF_OpenFont(fontPath_.c_str(), size);
    if (!font) spdlog::error("Font {} could not be opened: {}", fontPath_, TTF_GetError());
    if (font) TTF_SetFontStyle(font, (bold ? TTF_STYLE_BOLD : 0) | (italic ? TTF_STYLE_ITALIC : 0));
    fonts_[key] = font;
    return font;
}

// Looks in the render textures first, so a key given to BeginTarget wins over a resource file of
// the same name. The caches own the result; callers must not destroy it.
SDL_Texture* SdlSurface::Sprite(const std::string& path) {
    if (auto target = targets_.find(path); target != targets_.end()) return target->second;
    auto it = sprites_.find(path);
    if (it != sprites_.end()) return it->second;
    SDL_Texture* texture = nullptr;
    if (RuntimeSprites::IsRuntimeKey(path)) {
        // A picture made at run time: decoded from its bytes, not read from the resources.
        if (auto bytes = RuntimeSprites::Bytes(path)) {
            SDL_RWops* rw = SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size()));
            if (rw) texture = IMG_LoadTexture_RW(renderer_, rw, 1);
        }
        if (texture) sprites_[path] = texture;
        return texture;
    }
    // The bare path comes first, for names that already carry an extension; after that "icon"
    // finds icon.png before icon.jpg. A folder of that name is passed over, and a file that will
    // not decode gives the next extension its turn.
    for (const char* ext : {"", ".png", ".jpg"}) {
        std::string full = resourceRoot_ + "/" + path + ext;
        std::error_code ec;
        if (!std::filesystem::is_regular_file(full, ec)) continue;
        texture = IMG_LoadTexture(renderer_, full.c_str());
        if (texture) break;
    }
    sprites_[path] = texture;
    return texture;
}

// Kept apart from sprites_ because the pixels differ: with white in every texel, tinting gives the
// vertex colour itself, where the ordinary sprite would give a product of both.
SDL_Texture* SdlSurface::Silhouette(const std::string& path) {
    IGNORE_DRIVER_ALLOCATIONS;
    auto it = silhouettes_.find(path);
    if (it != silhouettes_.end()) return it->second;
    SDL_Surface* image = nullptr;
    if (RuntimeSprites::IsRuntimeKey(path)) {
        if (auto bytes = RuntimeSprites::Bytes(path)) image = IMG_Load_RW(SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size())), 1);
    } else {
        for (const char* ext : {"", ".png", ".jpg"}) {
            std::string full = resourceRoot_ + "/" + path + ext;
            std::error_code ec;
            if (!std::filesystem::is_regular_file(full, ec)) continue;
            image = IMG_Load(full.c_str());
            if (image) break;
        }
    }
    SDL_Texture* texture = nullptr;
    if (image) {
        // RGBA32 has its bytes in R, G, B, A order on every platform, so offsets 0 to 2 are colour
        // and offset 3 is the alpha, left as it is below.
        if (SDL_Surface* rgba = SDL_ConvertSurfaceFormat(image, SDL_PIXELFORMAT_RGBA32, 0)) {
            for (int y = 0; y < rgba->h; ++y) {
                auto* row = static_cast<Uint8*>(rgba->pixels) + y * rgba->pitch;
                for (int x = 0; x < rgba->w; ++x) row[x * 4] = row[x * 4 + 1] = row[x * 4 + 2] = 255;
            }
            texture = SDL_CreateTextureFromSurface(renderer_, rgba);
            SDL_FreeSurface(rgba);
        }
        SDL_FreeSurface(image);
    }
    silhouettes_[path] = texture;
    return texture;
}

void SdlSurface::DrawGeometry(const GeometryDraw& geometry) {
    IGNORE_DRIVER_ALLOCATIONS;
    if (geometry.vertices.empty() || geometry.indices.empty()) return;
    SDL_Texture* texture = nullptr;
    if (!geometry.sprite.empty()) texture = geometry.silhouette ? Silhouette(geometry.sprite) : Sprite(geometry.sprite);
    std::vector<SDL_Vertex> vertices;
    vertices.reserve(geometry.vertices.size());
    for (const Vertex2D& v : geometry.vertices) {
        vertices.push_back(SDL_Vertex{SDL_FPoint{v.x, v.y}, SDL_Color{v.color.R8(), v.color.G8(), v.color.B8(), v.color.A8()},
                                      SDL_FPoint{v.u, v.v}});
    }
    const SDL_BlendMode blend = geometry.blend == BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
    if (texture) {
        // The cached texture is shared with DrawImage, which leaves its own tint and alpha on it.
        // Here the colour comes from the vertices, so both go back to neutral, and the blend mode
        // is set for each draw.
        SDL_SetTextureBlendMode(texture, blend);
        SDL_SetTextureColorMod(texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(texture, 255);
    } else {
        SDL_SetRenderDrawBlendMode(renderer_, blend);
    }
    SDL_RenderGeometry(renderer_, texture, vertices.data(), static_cast<int>(vertices.size()), geometry.indices.data(),
                       static_cast<int>(geometry.indices.size()));
}

// The texture is made anew when the size changes; otherwise, without `clear`, new drawing goes on
// top of what it already holds. Calls do not nest: EndTarget returns to the frame's target, not to
// an earlier key.
void SdlSurface::BeginTarget(const std::string& key, int width, int height, const std::optional<Rgba>& clear) {
    IGNORE_DRIVER_ALLOCATIONS;
    SDL_Texture*& texture = targets_[key];
    int tw = 0, th = 0;
    if (texture) SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
    if (!texture || tw != width || th != height) {
        if (texture) SDL_DestroyTexture(texture);
        texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA8888, SDL_TEXTUREACCESS_TARGET, std::max(1, width), std::max(1, height));
        if (texture) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    }
    if (!texture) return;
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderTarget(renderer_, texture);
    if (clear) {
        SDL_SetRenderDrawColor(renderer_, clear->R8(), clear->G8(), clear->B8(), clear->A8());
        SDL_RenderClear(renderer_);
    }
}

void SdlSurface::EndTarget() {
    IGNORE_DRIVER_ALLOCATIONS;
    SDL_SetRenderTarget(renderer_, target_);
    SDL_RenderSetClipRect(renderer_, nullptr);
}

void SdlSurface::Clear(const Rgba& color) {
    SDL_SetRenderTarget(renderer_, target_);
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, color.R8(), color.G8(), color.B8(), color.A8());
    SDL_RenderClear(renderer_);
}

void SdlSurface::DrawImage(const ImageDraw& image) {
    SDL_Texture* texture = image.sprite.empty() ? nullptr : Sprite(image.sprite);
    SDL_Rect dest = ToSdl(image.rect);
    if (dest.w <= 0 || dest.h <= 0) return;
    if (!texture) {
        // A plain colour rectangle; a missing sprite is drawn the same way, as a placeholder.
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(renderer_, image.color.R8(), image.color.G8(), image.color.B8(), image.color.A8());
        SDL_RenderFillRect(renderer_, &dest);
        return;
    }
    int tw = 0, th = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
    // `source` is in fractions of the texture: in one 256 wide, x 0.25 and w 0.5 give columns 64
    // to 191. A sliver that would truncate to nothing still takes one pixel.
    SDL_Rect src{static_cast<int>(image.source.x * tw), static_cast<int>(image.source.y * th),
                 std::max(1, static_cast<int>(image.source.w * tw)), std::max(1, static_cast<int>(image.source.h * th))};
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureColorMod(texture, image.color.R8(), image.color.G8(), image.color.B8());
    SDL_SetTextureAlphaMod(texture, image.color.A8());
    SDL_RenderCopy(renderer_, texture, &src, &dest);
}

// Works in two passes: the first measures words and sorts them into lines, the second draws them,
// because alignment needs the height of the whole text and the width of each line beforehand. Text
// larger than the rectangle runs over its edges unless SetClip bounds it.
void SdlSurface::DrawText(const TextDraw& text) {
    // Break the runs into lines at line feeds and, greedily by words, at the rectangle's width.
    std::vector<Line> lines(1);
    int maxWidth = static_cast<int>(text.rect.w);
    for (const auto& run : text.runs) {
        TTF_Font* font = Font(run.size > 0 ? run.size : text.fontSize, run.bold, run.italic);
        // A font that will not open stops the label before anything is drawn. The second pass
        // therefore finds its fonts in the cache and needs no check of its own.
        if (!font) return;
        size_t pos = 0;
        // With `<=`, an empty run, or one that ends in a line feed, gets a round with an empty
        // word. It adds no piece but sets the line's height, so "a" followed by a line feed takes
        // up two lines.
        while (pos <= run.text.size()) {
            size_t next = run.text.find_first_of(" \n", pos);
            std::string word = run.text.substr(pos, next == std::string::npos ? std::string::npos : next - pos);
            char sep = next == std::string::npos ? '\0' : run.text[next];
            if (sep == ' ') word += ' ';
            int w = 0, h = TTF_FontLineSkip(font);
            if (!word.empty()) TTF_SizeUTF8(font, word.c_str(), &w, nullptr);
            Line& line = lines.back();
            // A word wider than the rectangle stays whole; without the test on line.width it would
            // leave an empty line above itself. A maxWidth of 0 turns wrapping off.
            if (!word.empty() && line.width > 0 && maxWidth > 0 && line.width + w > maxWidth) lines.emplace_back();
            // Fetched again because emplace_back may have moved the lines, after which `line` must
            // not be used.
            Line& target = lines.back();
            if (!word.empty()) {
                target.pieces.push_back({word, &run, w});
                target.width += w;
            }
            target.height = std::max(target.height, h);
            if (sep == '\n') lines.emplace_back();
            if (next == std::string::npos) break;
            pos = next + 1;
        }
    }
    int total = 0;
    for (const auto& line : lines) total += line.height;
    // Alignment counts row by row from the top left: 5 is row 1, column 2, the middle right. In a
    // rectangle 100 high, two lines of 24 total 48, so row 1 starts 26 below the top and row 2
    // starts 52 below.
    int column = static_cast<int>(text.alignment) % 3;
    int row = static_cast<int>(text.alignment) / 3;
    float y = text.rect.y;
    if (row == 1) y += (text.rect.h - total) / 2.0f;
    if (row == 2) y += text.rect.h - total;
    for (const auto& line : lines) {
        float x = text.rect.x;
        if (column == 1) x += (text.rect.w - line.width) / 2.0f;
        if (column == 2) x += text.rect.w - line.width;
        for (const auto& piece : line.pieces) {
            TTF_Font* font = Font(piece.run->size > 0 ? piece.run->size : text.fontSize, piece.run->bold, piece.run->italic);
            SDL_Texture* texture = TextTexture(font, piece.text, piece.run->bold || piece.run->italic, piece.run->size > 0 ? piece.run->size : text.fontSize,
                                               piece.run->color);
            if (texture) {
                int w = 0, h = 0;
                SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
                SDL_SetTextureAlphaMod(texture, piece.run->color.A8());
                SDL_Rect dest{static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y)), w, h};
                SDL_RenderCopy(renderer_, texture, nullptr, &dest);
            }
            x += piece.width;
        }
        y += line.height;
    }
}

// The key leaves out alpha, which DrawText sets at draw time, so a fading label keeps one texture.
// The font's address tells styles apart; fonts stay open until the destructor, so an address is
// not reused meanwhile. A later call may empty the cache, so use the result before asking for the
// next.
SDL_Texture* SdlSurface::TextTexture(TTF_Font* font, const std::string& text, bool bold, int size, const Rgba& color) {
    std::string key = std::to_string(size) + (bold ? "s" : "r") + std::to_string(reinterpret_cast<std::uintptr_t>(font)) + std::to_string(color.R8()) + "," + std::to_string(color.G8()) + "," +
                      std::to_string(color.B8()) + ":" + text;
    auto it = texts_.find(key);
    if (it != texts_.end()) return it->second;
    if (texts_.size() > 1024) {
        // Labels change; forget the whole cache rather than track use.
        for (auto& [k, t] : texts_)
            if (t) SDL_DestroyTexture(t);
        texts_.clear();
    }
    SDL_Texture* texture = nullptr;
    if (SDL_Surface* rendered = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{color.R8(), color.G8(), color.B8(), 255})) {
        texture = SDL_CreateTextureFromSurface(renderer_, rendered);
        if (texture) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        SDL_FreeSurface(rendered);
    }
    texts_[key] = texture;
    return texture;
}

// Holds for later draws until the next call here, or until a call such as Clear, BeginTarget or
// EndTarget lifts it.
void SdlSurface::SetClip(const std::optional<RectF>& clip) {
    if (!clip) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    SDL_Rect rect = ToSdl(*clip);
    rect.w = std::max(rect.w, 0);
    rect.h = std::max(rect.h, 0);
    SDL_RenderSetClipRect(renderer_, &rect);
}

// What is drawn after this stays sharp on top. A 1280 x 720 frame passes through 160 x 90; if
// either texture cannot be made, the frame is left as it was.
void SdlSurface::BlurDrawn() {
    // Down-scale what was drawn by eight with linear filtering and stretch it back, dimmed.
    int sw = std::max(1, width_ / 8), sh = std::max(1, height_ / 8);
    // SDL reads this hint when a texture is created, so it has to be set before the two calls
    // below.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_Texture* small = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA8888, SDL_TEXTUREACCESS_TARGET, sw, sh);
    SDL_Texture* copy = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA8888, SDL_TEXTUREACCESS_TARGET, width_, height_);
    if (small && copy) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        SDL_SetRenderTarget(renderer_, copy);
        SDL_RenderCopy(renderer_, target_, nullptr, nullptr);
        SDL_SetRenderTarget(renderer_, small);
        SDL_RenderCopy(renderer_, copy, nullptr, nullptr);
        SDL_SetRenderTarget(renderer_, target_);
        SDL_RenderCopy(renderer_, small, nullptr, nullptr);
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 96);
        SDL_RenderFillRect(renderer_, nullptr);
    }
    if (small) SDL_DestroyTexture(small);
    if (copy) SDL_DestroyTexture(copy);
}

// Each failure that returns early leaves surface_ null, which is what Ok() tests, and the
// destructor checks each pointer for such a half-built object. A failed TTF_Init is only logged:
// the window still opens, but fonts cannot be opened, so DrawText draws nothing.
SdlBackend::SdlBackend(const BackendOptions& options) : width_(options.width), height_(options.height) {
    IGNORE_DRIVER_ALLOCATIONS;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        spdlog::error("SDL video could not start: {}", SDL_GetError());
        return;
    }
    if (TTF_WasInit() == 0 && TTF_Init() != 0) spdlog::error("SDL_ttf could not start: {}", TTF_GetError());
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width_, height_, SDL_WINDOW_SHOWN);
    if (!window_) {
        spdlog::error("The window could not be created: {}", SDL_GetError());
        return;
    }
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer_) {
        spdlog::error("No renderer for the window: {}", SDL_GetError());
        return;
    }
    target_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA8888, SDL_TEXTUREACCESS_TARGET, width_, height_);
    if (!target_) {
        spdlog::error("No off-screen target: {}", SDL_GetError());
        return;
    }
    SDL_StartTextInput();
    surface_ = std::make_unique<SdlSurface>(renderer_, target_, width_, height_, options.fontPath, options.resourceRoot);
    audio_ = std::make_unique<MixerAudioOutput>();
}

// The surface goes before the renderer and SDL_ttf, as its destructor still needs them to free
// textures and close fonts. Target, renderer and window follow, each before the one it was made
// from.
SdlBackend::~SdlBackend() {
    IGNORE_DRIVER_ALLOCATIONS;
    audio_.reset();
    surface_.reset();
    if (target_) SDL_DestroyTexture(target_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    // The last user of SDL shuts it down whole, which also lets go of its desktop-bus link.
    if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) {
        IMG_Quit();
        if (TTF_WasInit() > 0) TTF_Quit();
        SDL_Quit();
    }
}

// Empties SDL's queue in order, which also handles the window's own messages, so it has to be
// called regularly.
std::vector<InputEvent> SdlBackend::PollEvents() {
    std::vector<InputEvent> out;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        InputEvent event;
        // Stands for SDL_QUIT, whose case only breaks. The other cases set their own kind, and the
        // default case skips push_back, so an unhandled event is not taken for a Quit.
        event.kind = InputEvent::Kind::Quit;
        switch (e.type) {
            case SDL_QUIT: break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                event.kind = e.type == SDL_MOUSEBUTTONDOWN ? InputEvent::Kind::PointerDown : InputEvent::Kind::PointerUp;
                event.x = static_cast<float>(e.button.x);
                event.y = static_cast<float>(e.button.y);
                event.button = ToButton(e.button.button);
                break;
            case SDL_MOUSEMOTION:
                event.kind = InputEvent::Kind::PointerMove;
                event.x = static_cast<float>(e.motion.x);
                event.y = static_cast<float>(e.motion.y);
                break;
            case SDL_MOUSEWHEEL:
                event.kind = InputEvent::Kind::Scroll;
                event.scrollY = static_cast<float>(e.wheel.y);
                break;
            case SDL_KEYDOWN:
            case SDL_KEYUP:
                event.kind = e.type == SDL_KEYDOWN ? InputEvent::Kind::KeyDown : InputEvent::Kind::KeyUp;
                event.key = ToKey(e.key.keysym.sym);
                break;
            case SDL_TEXTINPUT:
                event.kind = InputEvent::Kind::Text;
                event.text = e.text.text;
                break;
            default: continue;
        }
        out.push_back(std::move(event));
    }
    return out;
}

// Selects the target again at the end, so later drawing does not land in the window's back buffer.
// The target keeps its pixels, which lets SaveScreenshot work after the frame is shown.
void SdlBackend::Present() {
    IGNORE_DRIVER_ALLOCATIONS;
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_RenderCopy(renderer_, target_, nullptr, nullptr);
    SDL_RenderPresent(renderer_);
    SDL_SetRenderTarget(renderer_, target_);
}

bool SdlBackend::SaveScreenshot(const std::string& path) {
    IGNORE_DRIVER_ALLOCATIONS;
    std::vector<uint8_t> pixels(static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4);
    // SDL_RenderReadPixels reads whichever target is current, so the frame's own one is selected
    // first.
    SDL_SetRenderTarget(renderer_, target_);
    SDL_RenderSetClipRect(renderer_, nullptr);
    const bool ok = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(), width_ * 4) == 0 &&
                    png::WriteFile(path, width_, height_, pixels.data(), width_ * 4);
    if (!ok) spdlog::error("Screenshot {} could not be written: {}", path, SDL_GetError());
    return ok;
}

std::unique_ptr<IBackend> CreateWindowBackend(const BackendOptions& options) {
    auto backend = std::make_unique<SdlBackend>(options);
    if (!backend->Ok()) return nullptr;
    return backend;
}

}  // namespace engine
