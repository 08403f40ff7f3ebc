// Unloading unused assets: the drawing backend's image caches are emptied at the start of the
// next frame's drawing, never in the frame that asked (its destroyed objects are still drawn),
// and images dropped that way are simply made again when drawn.

#include "../ui/UiTestScene.hpp"
#include "RenderTestSupport.hpp"
#include "engine/Resources.hpp"
#include "engine/render/BackendHost.hpp"
#include "engine/render/HeadlessBackend.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <filesystem>

namespace engine::testing {
namespace {

class UnloadAssetsTest : public UiTest {};

// Asks for the unload from inside a frame, as a map build does.
struct AskInUpdate : Component {
    int asks = 1;
    void Update() override {
        if (asks-- > 0) Resources::UnloadUnusedAssets();
    }
};

TEST_F(UnloadAssetsTest, CachesAreEmptiedAtTheNextFramesDrawingOnce) {
    BackendOptions options;
    HeadlessBackend backend(options);
    BackendHost host(backend);
    GameObject::Create("Asker").AddComponent<AskInUpdate>();

    Engine::Tick();  // asked during this frame's update
    EXPECT_EQ(backend.Recorded().Releases(), 0) << "the frame that asked still draws what it destroyed";
    Engine::Tick();
    EXPECT_EQ(backend.Recorded().Releases(), 1);
    Engine::Tick();
    EXPECT_EQ(backend.Recorded().Releases(), 1) << "one request empties the caches once";
}

TEST_F(UnloadAssetsTest, WithoutADrawingBackendNothingHappens) {
    {
        BackendOptions options;
        HeadlessBackend backend(options);
        BackendHost host(backend);
    }
    Resources::UnloadUnusedAssets();  // the host is gone: no unloader is left behind
    Engine::Tick();
    SUCCEED();
}

TEST_F(UnloadAssetsTest, AWindowDrawsASpriteAgainAfterItsImageWasFreed) {
    if (!std::getenv("DISPLAY") || !*std::getenv("DISPLAY")) GTEST_SKIP() << "no display (the test command runs under xvfb-run)";
    const auto root = MakeDotSpriteRoot("zelk-unload-res");
    ASSERT_FALSE(root.empty());

    BackendOptions options;
    options.window = true;
    options.width = 160;
    options.height = 120;
    options.resourceRoot = root.string();
    auto backend = CreateWindowBackend(options);
    ASSERT_NE(backend, nullptr) << "a display is set but no window opened";
    BackendHost host(*backend);
    ImageAt("Dot", nullptr, 0, 0, 160, 120).sprite = "Sprites/dot";

    Engine::Tick();
    EXPECT_GE(backend->Surface().ReleaseCachedImages(), 1u) << "the sprite's image was kept after drawing";
    EXPECT_EQ(backend->Surface().ReleaseCachedImages(), 0u);
    Engine::Tick();  // drawn again from the file

    auto path = root / "shot.png";
    ASSERT_TRUE(backend->SaveScreenshot(path.string()));
    SDL_Surface* shot = IMG_Load(path.string().c_str());
    ASSERT_NE(shot, nullptr) << IMG_GetError();
    const Pixel px = ReadPixel(shot, 80, 60);
    EXPECT_GT(px.r, 200);
    EXPECT_LT(px.g, 60);
    EXPECT_GT(px.b, 200);
    SDL_FreeSurface(shot);
    std::filesystem::remove_all(root);
}

}  // namespace
}  // namespace engine::testing
