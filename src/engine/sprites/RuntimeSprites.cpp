/*
 * Keeps a process-wide table, guarded by one mutex, from generated keys to encoded image bytes and
 * the picture's measured size. Creating a sprite decodes the bytes only to check them and read
 * width and height; the pixels are dropped and the encoded bytes are stored. Lookups return
 * copies, so a result stays valid after the table changes.
 */
#include "engine/sprites/RuntimeSprites.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <map>
#include <mutex>

namespace engine {

namespace {

struct Stored {
    RuntimeSprite sprite;
    std::vector<uint8_t> bytes;
};

std::mutex mutex;
// std::less<> lets find take a string_view without building a std::string.
std::map<std::string, Stored, std::less<>> sprites;
unsigned long long nextId = 1;

}  // namespace

std::optional<RuntimeSprite> RuntimeSprites::Create(const std::vector<uint8_t>& bytes) {
    if (bytes.empty()) {
        return std::nullopt;
    }
    SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (source == nullptr) {
        return std::nullopt;
    }
    // The 1 makes SDL_image close source, on failure too.
    SDL_Surface* surface = IMG_Load_RW(source, 1);
    if (surface == nullptr) {
        return std::nullopt;
    }
    RuntimeSprite sprite;
    sprite.width = surface->w;
    sprite.height = surface->h;
    SDL_FreeSurface(surface);

    // Decoding happens before the lock, so a large picture does not hold up lookups.
    std::lock_guard<std::mutex> guard(mutex);
    sprite.key = std::string(kKeyPrefix) + std::to_string(nextId++);
    sprites[sprite.key] = Stored{sprite, bytes};
    return sprite;
}

std::optional<RuntimeSprite> RuntimeSprites::Find(std::string_view key) {
    std::lock_guard<std::mutex> guard(mutex);
    auto found = sprites.find(key);
    if (found == sprites.end()) return std::nullopt;
    return found->second.sprite;
}

std::optional<std::vector<uint8_t>> RuntimeSprites::Bytes(std::string_view key) {
    std::lock_guard<std::mutex> guard(mutex);
    auto found = sprites.find(key);
    if (found == sprites.end()) return std::nullopt;
    return found->second.bytes;
}

void RuntimeSprites::ClearForTests() {
    std::lock_guard<std::mutex> guard(mutex);
    // nextId keeps counting, so an old key never names a later sprite.
    sprites.clear();
}

}  // namespace engine
