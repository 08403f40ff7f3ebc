// World sprites in a real window: where the camera says they are, pixel by pixel.

#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <filesystem>

#include "../ui/UiTestScene.hpp"
#include "engine/GameObject.hpp"
#include "engine/camera/Camera.hpp"
#include "engine/render/Backend.hpp"
#include "engine/render/BackendHost.hpp"
#include "engine/render/Material.hpp"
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

class WorldScreenshotTest : public testing::UiTest {};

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
    // The hit flash adds the sprite's shape in white: red turns white.
    auto& flashing = place("Flashing", {1, -0.8f, 0}, {1, 0, 0, 1});                  // pixels 240..280, 180..220
    flashing.material().SetFloat("_HitAlpha", 1);
    // Metal tint at full strength: white times the metal colour.
    auto& metal = place("Metal", {1.4f, 0, 0}, {1, 1, 1, 1});                         // pixels 280..320, 100..140
    MaterialPropertyBlock block;
    block.SetColor("_MainColor", Rgba{0, 1, 1, 1});
    block.SetFloat("_MainColorAlpha", 2.5f);
    metal.SetPropertyBlock(block);

    // A second camera draws a far-away yellow square into a texture that a UI image shows in
    // the bottom-left 64 x 64 pixels; the texture is 0.64 units across, 100 pixels a unit.
    auto& rig = GameObject::Create("TextureCamera");
    Transform::Of(rig).localPosition = {100, 0, -10};
    auto& textureCamera = rig.AddComponent<Camera>();
    textureCamera.orthographicSize = 0.32f;
    textureCamera.cullingMask = 1u << Layers::kMinimap;
    textureCamera.backgroundColor = Rgba{0, 0, 0, 1};
    textureCamera.targetTexture = std::make_shared<RenderTexture>(64, 64);
    auto& far = place("Far", {100, 0, 0}, {1, 1, 0, 1});
    Transform::Of(far.gameObject()).layer = Layers::kMinimap;
    ImageAt("Minimap", nullptr, 0, 0, 64, 64).sprite = textureCamera.targetTexture->Key();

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
        {260, 200, {255, 255, 255}},  // flashing
        {300, 120, {0, 255, 255}},    // metal tinted
        {32, 208, {255, 255, 0}},     // the far square, through the texture and the UI image
        {4, 180, {0, 0, 0}},          // the texture's background
        {70, 208, {128, 128, 128}},   // beside the image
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
