#pragma once
// Helpers for the window drawing tests: a resource root holding one small sprite, and pixels
// read back from a screenshot.

#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <string>

namespace engine::testing {

struct Pixel {
    int r, g, b;
};

inline Pixel ReadPixel(SDL_Surface* surface, int x, int y) {
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    auto* row = static_cast<Uint8*>(rgba->pixels) + y * rgba->pitch;
    Pixel p{row[x * 4], row[x * 4 + 1], row[x * 4 + 2]};
    SDL_FreeSurface(rgba);
    return p;
}

// A resource root of its own (a temporary folder named after `tag` and the test run) with a
// 4 x 4 magenta sprite at "Sprites/dot"; empty when the image could not be written.
inline std::filesystem::path MakeDotSpriteRoot(const std::string& tag) {
    auto root = std::filesystem::temp_directory_path() /
                (tag + "-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
    std::filesystem::create_directories(root / "Sprites");
    SDL_Surface* dot = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_RGBA32);
    if (!dot) return {};
    SDL_FillRect(dot, nullptr, SDL_MapRGBA(dot->format, 255, 0, 255, 255));
    const bool saved = IMG_SavePNG(dot, (root / "Sprites/dot.png").string().c_str()) == 0;
    SDL_FreeSurface(dot);
    return saved ? root : std::filesystem::path{};
}

}  // namespace engine::testing
