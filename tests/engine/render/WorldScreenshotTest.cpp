// World sprites in a real window: where the camera says they are, pixel by pixel.

#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <filesystem>

#include "../EngineTestFixture.hpp"
#include "engine/GameObject.hpp"
#include "engine/camera/Camera.hpp"
#include "engine/render/Backend.hpp"
#include "engine/render/BackendHost.hpp"
#include "engine/render/ShapeSprites.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/world/Transform.hpp"

namespace engine {
namespace {

struct Pixel {
    int r, g, b;
};

Pixel ReadPixel(SDL_Surface* rgba, int x, int y) {
    const auto* row = static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch;
    return {row[x * 4], row[x * 4 + 1], row[x * 4 + 2]};
}

class WorldScreenshotTest : public enginetest::EngineTest {};

TEST_F(WorldScreenshotTest, SpritesLandWhereTheCameraPutsThem) {
    if (!std::getenv("DISPLAY") || !*std::getenv("DISPLAY")) GTEST_SKIP() << "no display (the test command runs under xvfb-run)";
    BackendOptions options;
    options.window = true;
    options.width = 320;
    options.height = 240;
    auto backend = CreateWindowBackend(options);
    ASSERT_NE(backend, nullptr) << "a display is set but no window opened";
    BackendHost host(*backend);

    // 2.4 units high on 240 pixels: 100 pixels a unit, world (0, 0) at pixel (160, 120).
    auto& eye = GameObject::Create("Camera");
    Transform::Of(eye).localPosition = {0, 0, -10};
    auto& camera = eye.AddComponent<Camera>();
    camera.orthographicSize = 1.2f;
    camera.backgroundColor = Rgba{0.5f, 0.5f, 0.5f, 1};
    camera.cullingMask = ~(1u << Layers::kMinimap);

    const SpriteFrame square = ShapeSprites::RoundedBox(40, 40, 0);  // 0.4 units at 100 pixels a unit
    auto place = [&](const char* name, glm::vec3 at, Rgba color) -> SpriteRenderer& {
        auto& go = GameObject::Create(name);
        Transform::Of(go).localPosition = at;
        auto& r = go.AddComponent<SpriteRenderer>();
        r.sprite = square;
        r.color = color;
        return r;
    };
    place("Red", {-1, 0, 0}, {1, 0, 0, 1});                              // pixels 40..80, 100..140
    place("Magenta", {-0.9f, 0, 5}, {1, 0, 1, 1}).sortingOrder = 1;      // over the red from x 50, though farther
    auto& green = place("Green", {1, 0.6f, 0}, {0, 1, 0, 1});           // centre (260, 60), turned 45 degrees
    Transform::Of(green.gameObject()).SetLocalEulerAngles({0, 0, 45});
    auto& blue = place("Blue", {0, -0.8f, 0}, {0, 0, 1, 1});            // doubled: 80 pixels around (160, 200)
    Transform::Of(blue.gameObject()).localScale = {2, 2, 1};
    auto& culled = place("Culled", {0, 0, 0}, {1, 1, 0, 1});
    Transform::Of(culled.gameObject()).layer = Layers::kMinimap;

    Engine::Tick();
    const auto path = std::filesystem::temp_directory_path() /
                      ("zelk-world-shot-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + ".png");
    ASSERT_TRUE(backend->SaveScreenshot(path.string()));
    SDL_Surface* loaded = IMG_Load(path.string().c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    SDL_Surface* shot = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    ASSERT_NE(shot, nullptr);

    const struct {
        int x, y;
        Pixel expected;
    } probes[] = {
        {45, 120, {255, 0, 0}},     // red, left of the magenta
        {75, 120, {255, 0, 255}},   // magenta drawn over the red
        {88, 120, {255, 0, 255}},   // the magenta's own right part
        {95, 120, {128, 128, 128}}, // background between
        {160, 120, {128, 128, 128}},// the culled sprite is not drawn
        {260, 60, {0, 255, 0}},     // green centre
        {260, 35, {0, 255, 0}},     // turned: its corner reaches 28 pixels up
        {238, 38, {128, 128, 128}}, // but the square's unturned corner is empty
        {125, 200, {0, 0, 255}},    // blue, doubled to 80 pixels
        {195, 235, {0, 0, 255}},    // its lower right, still inside
        {205, 235, {128, 128, 128}},
        {160, 165, {0, 0, 255}},
        {160, 158, {128, 128, 128}},
    };
    for (const auto& p : probes) {
        const Pixel got = ReadPixel(shot, p.x, p.y);
        EXPECT_NEAR(got.r, p.expected.r, 10) << p.x << "," << p.y;
        EXPECT_NEAR(got.g, p.expected.g, 10) << p.x << "," << p.y;
        EXPECT_NEAR(got.b, p.expected.b, 10) << p.x << "," << p.y;
    }
    SDL_FreeSurface(shot);
    std::filesystem::remove(path);
}

}  // namespace
}  // namespace engine
