/*
 * Draws dialogs with the window backend and checks the pixels of a saved screenshot. OpenWindow
 * creates the backend and hooks it into the frame loop, so running frames also draws them. The
 * first test loads the picture into a Shot, maps each object to its screen rectangle and compares
 * colours there; the second only checks that every template can be opened and drawn. Without a
 * display both are skipped.
 */
#include "UiFrameworkTest.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <filesystem>

#include "engine/render/Backend.hpp"
#include "engine/render/BackendHost.hpp"
#include "ui/modal/ModalPopup.hpp"
#include "ui/templates/TemplateKit.hpp"

namespace uitest {
namespace {

struct Pixel {
    int r, g, b;
};

// Reads pixels of a saved screenshot.
class Shot {
public:
    // The picture is converted to RGBA32, so At can read red, green, blue at fixed byte offsets
    // whatever format the file had. If loading or converting fails, surface_ stays null and Ok
    // returns false.
    explicit Shot(const std::string& path) {
        SDL_Surface* loaded = IMG_Load(path.c_str());
        if (loaded != nullptr) {
            surface_ = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
            SDL_FreeSurface(loaded);
        }
    }
    ~Shot() {
        if (surface_ != nullptr) SDL_FreeSurface(surface_);
    }
    Shot(const Shot&) = delete;
    Shot& operator=(const Shot&) = delete;
    bool Ok() const { return surface_ != nullptr; }
    // Needs Ok and a point inside the picture. Rows are stepped by pitch, which counts bytes and
    // may be larger than four times the width.
    Pixel At(int x, int y) const {
        auto* row = static_cast<Uint8*>(surface_->pixels) + y * surface_->pitch;
        return Pixel{row[x * 4], row[x * 4 + 1], row[x * 4 + 2]};
    }

private:
    SDL_Surface* surface_ = nullptr;
};

// The object's rectangle in screen pixels (y down): x, y of the top-left corner, w, h.
struct ScreenRect {
    int x, y, w, h;
};
// World y grows upward and picture y downward, so the top edge is the screen height minus the
// object's upper edge. With a height of 1000, an object at y 100 and 50 high starts at row 1000 -
// 150 = 850.
ScreenRect OnScreen(engine::GameObject& object, int screenH) {
    auto r = object.GetComponent<engine::RectTransform>()->WorldRectangle();
    return ScreenRect{static_cast<int>(r.x), static_cast<int>(static_cast<float>(screenH) - (r.y + r.h)), static_cast<int>(r.w),
                      static_cast<int>(r.h)};
}

class ModalScreenshotTest : public UiFrameworkTest {
protected:
    // The window backend hooked into the frame loop, or null (the test is then skipped).
    bool OpenWindow(const std::string& resourceRoot = "") {
        if (!engine::DisplayAvailable()) return false;
        engine::BackendOptions options;
        options.window = true;
        options.width = kScreenW;
        options.height = kScreenH;
        options.resourceRoot = resourceRoot;
        backend = engine::CreateWindowBackend(options);
        if (backend) host = std::make_unique<engine::BackendHost>(*backend);
        return backend != nullptr;
    }
    void TearDown() override {
        // The host refers to the backend, so it must go first; the base fixture is torn down only
        // after both.
        host.reset();
        backend.reset();
        UiFrameworkTest::TearDown();
    }
    std::unique_ptr<engine::IBackend> backend;
    std::unique_ptr<engine::BackendHost> host;
};

TEST_F(ModalScreenshotTest, TheWindowDrawsTheDialogsTitleAndButtons) {
    if (!OpenWindow(ZELK_RESOURCE_DIR)) GTEST_SKIP() << "no display (the test command runs under xvfb-run)";

    auto data = std::make_shared<Zelk::ModalUIData>();
    data->titleData = Zelk::LocalizationData("UI/common_notice", {});
    data->contentsFieldData = Zelk::LocalizationData("Message/server_disconnected_alarm", {});
    auto opening = UIExtension::Open<Zelk::ModalPopup>(data);
    Run(opening);
    ASSERT_TRUE(opening.IsCompletedSuccessfully());
    auto popup = opening.Result();
    Frames(0.1);

    // The process id keeps test runs that share the temporary directory from overwriting each
    // other's picture.
    const auto path = std::filesystem::temp_directory_path() / ("zelk-modal-" + std::to_string(::getpid()) + ".png");
    ASSERT_TRUE(backend->SaveScreenshot(path.string()));
    Shot shot(path.string());
    ASSERT_TRUE(shot.Ok());

    // Template colours run from 0 to 1 and pixels from 0 to 255. Each channel may differ by 10, so
    // 0.5 becomes 127 and matches 117 to 137.
    auto near = [](Pixel p, engine::Color c) {
        return std::abs(p.r - static_cast<int>(c.r * 255)) <= 10 && std::abs(p.g - static_cast<int>(c.g * 255)) <= 10 &&
               std::abs(p.b - static_cast<int>(c.b * 255)) <= 10;
    };
    using namespace Zelk::Common::UI::Templates;
    // The header band, the confirm and cancel buttons, each by a pixel near its left edge.
    for (auto [object, colour] : {std::pair{popup->modalHeaderObj.Get(), kHeader},
                                  std::pair{&popup->confirmBtn->gameObject(), kConfirm},
                                  std::pair{&popup->cancelBtn->gameObject(), kCancel}}) {
        auto r = OnScreen(*object, kScreenH);
        auto p = shot.At(r.x + 4, r.y + r.h / 2);
        EXPECT_TRUE(near(p, colour)) << object->Name() << " " << p.r << "," << p.g << "," << p.b;
    }
    // The title's and the confirm caption's white letters.
    for (engine::GameObject* label : {&popup->modalTitleText->gameObject(), &popup->confirmText->gameObject()}) {
        auto r = OnScreen(*label, kScreenH);
        // Counts nearly white pixels in the label's whole rectangle. More than 20 show that
        // letters were drawn, without depending on their exact shape or place.
        int bright = 0;
        for (int y = r.y; y < r.y + r.h; ++y) {
            for (int x = r.x; x < r.x + r.w; ++x) {
                auto p = shot.At(x, y);
                if (p.r > 220 && p.g > 220 && p.b > 220) ++bright;
            }
        }
        EXPECT_GT(bright, 20) << label->Name();
    }
    // Beside the dialog the scene is dimmed, not covered.
    auto corner = shot.At(4, 4);
    // The three channels together could reach 765, so a sum below 60 means a very dark corner.
    EXPECT_LT(corner.r + corner.g + corner.b, 60);
    // ZELK_KEEP_SCREENSHOT keeps the picture for a look.
    if (std::getenv("ZELK_KEEP_SCREENSHOT") == nullptr) std::filesystem::remove(path);
}

// Compares no pixels: a template passes if it can be created, drawn for a few frames and
// destroyed. The tick after Destroy lets a frame run without it before the next one is made.
TEST_F(ModalScreenshotTest, EveryTemplateOpensInTheWindow) {
    if (!OpenWindow()) GTEST_SKIP() << "no display (the test command runs under xvfb-run)";
    for (const auto& path : AllTemplatePaths()) {
        auto* made = engine::Resources::Instantiate(path, ui.controller->PopupRoot());
        ASSERT_NE(made, nullptr) << path;
        Frames(0.04);
        engine::Destroy(*made);
        engine::Engine::Tick(0.02);
    }
    ui.system->ShowLoading(true);
    ui.system->ShowToast("UI/common_notice", {});
    Frames(0.1);
}

}  // namespace
}  // namespace uitest
