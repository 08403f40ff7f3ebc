/*
 * Describes a sprite by key and pixel size, from the RuntimeSprites registry or an image file.
 * File sizes, failed ones included, are kept under sizesMutex, so a path is normally decoded once;
 * runtime sprites are looked up afresh in each call.
 */
#include "engine/render/SpriteFrame.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <map>
#include <mutex>

#include "engine/Resources.hpp"
#include "engine/sprites/RuntimeSprites.hpp"

namespace engine {
namespace {

std::mutex sizesMutex;
// std::less<> lets find take a string_view without building a string. Hold sizesMutex while using
// the map.
std::map<std::string, glm::vec2, std::less<>>& Sizes() {
    static std::map<std::string, glm::vec2, std::less<>> sizes;
    return sizes;
}

}  // namespace

SpriteFrame SpriteFrame::Load(std::string_view path) {
    SpriteFrame frame;
    if (RuntimeSprites::IsRuntimeKey(path)) {
        const auto sprite = RuntimeSprites::Find(path);
        if (!sprite) return frame;
        frame.key = sprite->key;
        frame.pixelSize = {static_cast<float>(sprite->width), static_cast<float>(sprite->height)};
        frame.pivot = {sprite->pivot.x, sprite->pivot.y};
        frame.pixelsPerUnit = sprite->pixelsPerUnit;
        return frame;
    }
    {
        std::lock_guard<std::mutex> guard(sizesMutex);
        auto it = Sizes().find(path);
        if (it != Sizes().end()) {
            // A stored zero size marks a path that could not be loaded; it gives the default frame
            // without going back to the disk.
            if (it->second.x <= 0) return frame;
            frame.key = std::string(path);
            frame.pixelSize = it->second;
            return frame;
        }
    }
    glm::vec2 size(0.0f);
    const Sprite file = Resources::LoadSprite(path);
    if (!file.IsPlaceholder()) {
        // Decoded only for its size and freed at once, with the lock not held meanwhile.
        if (SDL_Surface* image = IMG_Load(file.file.string().c_str())) {
            size = {static_cast<float>(image->w), static_cast<float>(image->h)};
            SDL_FreeSurface(image);
        }
    }
    std::lock_guard<std::mutex> guard(sizesMutex);
    Sizes()[std::string(path)] = size;
    if (size.x <= 0) return frame;
    frame.key = std::string(path);
    frame.pixelSize = size;
    return frame;
}

void SpriteFrame::ForgetSizesForTests() {
    std::lock_guard<std::mutex> guard(sizesMutex);
    Sizes().clear();
}

}  // namespace engine
