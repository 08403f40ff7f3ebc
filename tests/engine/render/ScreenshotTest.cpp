#include "../ui/UiTestScene.hpp"
#include "RenderTestSupport.hpp"

#include "engine/render/Backend.hpp"
#include "engine/render/BackendHost.hpp"
#include "engine/ui/Text.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <filesystem>

namespace engine::testing {
namespace {

class ScreenshotTest : public UiTest {};

TEST_F(ScreenshotTest, WindowDrawsTheCanvasAndWritesAPng) {
    if (!std::getenv("DISPLAY") || !*std::getenv("DISPLAY")) GTEST_SKIP() << "no display (the test command runs under xvfb-run)";
    // A 4 x 4 magenta sprite in a resource root of its own.
    const auto root = MakeDotSpriteRoot("zelk-shot-res");
    ASSERT_FALSE(root.empty());

    BackendOptions options;
    options.window = true;
    options.width = 320;
    options.height = 240;
    options.resourceRoot = root.string();
    auto backend = CreateWindowBackend(options);
    ASSERT_NE(backend, nullptr) << "a display is set but no window opened";
    BackendHost host(*backend);

    // Red panel on the left half, a green square in the blue right half, a white label.
    auto& left = ImageAt("Left", nullptr, 0, 0, 160, 240);
    left.color = Color(1, 0, 0, 1);
    auto& right = ImageAt("Right", nullptr, 160, 0, 160, 240);
    right.color = Color(0, 0, 1, 1);
    auto& square = ImageAt("Square", &right.gameObject(), 40, 40, 40, 40);
    square.color = Color(0, 1, 0, 1);
    auto& hiddenBehind = ImageAt("Behind", nullptr, 0, 0, 320, 240);
    hiddenBehind.color = Color(1, 1, 0, 1);
    hiddenBehind.gameObject().SetAsFirstSibling();
    // A sprite, and a missing sprite drawn as its plain colour.
    ImageAt("Dot", nullptr, 20, 20, 40, 40).sprite = "Sprites/dot";
    auto& missing = ImageAt("Missing", nullptr, 100, 20, 40, 40);
    missing.sprite = "Sprites/not_there";
    missing.color = Color(1, 1, 1, 1);
    auto& label = Element("Label", nullptr, 0, 200, 160, 40).AddComponent<Text>();
    label.fontSize = 30;
    label.color = Color(1, 1, 1, 1);
    label.SetText("Zelk 가");

    Engine::Tick();
    auto path = std::filesystem::temp_directory_path() / ("zelk-shot-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + ".png");
    ASSERT_TRUE(backend->SaveScreenshot(path.string()));
    SDL_Surface* shot = IMG_Load(path.string().c_str());
    ASSERT_NE(shot, nullptr) << IMG_GetError();
    EXPECT_EQ(shot->w, 320);
    EXPECT_EQ(shot->h, 240);

    struct Probe {
        int x, y;
        Pixel expected;
    };
    // Screen y runs down: world y 60 (inside the square) is row 240 - 60 = 180.
    for (const auto& p : std::vector<Probe>{{80, 120, {255, 0, 0}}, {300, 20, {0, 0, 255}}, {220, 180, {0, 255, 0}}, {199, 199, {0, 0, 255}},
                                            {40, 200, {255, 0, 255}}, {120, 200, {255, 255, 255}}, {80, 200, {255, 0, 0}}}) {
        Pixel got = ReadPixel(shot, p.x, p.y);
        EXPECT_NEAR(got.r, p.expected.r, 8) << p.x << "," << p.y;
        EXPECT_NEAR(got.g, p.expected.g, 8) << p.x << "," << p.y;
        EXPECT_NEAR(got.b, p.expected.b, 8) << p.x << "," << p.y;
    }
    // The label put some white-ish pixels in the top-left band over the red.
    int bright = 0;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 160; ++x) {
            Pixel px = ReadPixel(shot, x, y);
            if (px.g > 200 && px.b > 200) ++bright;
        }
    EXPECT_GT(bright, 20);
    SDL_FreeSurface(shot);
    std::filesystem::remove(path);
    std::filesystem::remove_all(root);
}

}  // namespace
}  // namespace engine::testing
