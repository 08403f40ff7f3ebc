/*
 * Builds small UI scenes, draws them onto a surface that records commands, and checks the order,
 * rectangles, colours and text sizes recorded. Most tests call UiRenderer::Draw directly on the
 * fixture's surface. The host test instead goes through Engine::Tick with a headless backend,
 * which takes in injected input and draws the frame. The last test checks which backend is chosen
 * when no display is set.
 */
#include "../ui/UiTestScene.hpp"

#include "engine/Log.hpp"
#include "engine/render/HeadlessBackend.hpp"
#include "engine/render/BackendHost.hpp"
#include "engine/ui/Blur.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/RectMask.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/UiRenderer.hpp"

#include <cstdlib>
#include <stdexcept>

namespace engine::testing {
namespace {

using Kind = RecordingSurface::Command::Kind;

// Tests draw on the same surface several times and expect just the latest drawing's commands, so a
// new Draw must not add to the old recording.
class UiDrawingTest : public UiTest {
protected:
    // An image without a sprite still adds an empty string, so the size of the list is the number
    // of images drawn.
    std::vector<std::string> DrawnSprites() {
        std::vector<std::string> out;
        for (const auto& c : surface.Commands())
            if (c.kind == Kind::Image) out.push_back(c.image.sprite);
        return out;
    }
    // Throws when nothing was drawn, so a test fails with a clear message. Do not keep the
    // reference across another Draw, which replaces the recording.
    const ImageDraw& FirstImage() {
        for (const auto& c : surface.Commands())
            if (c.kind == Kind::Image) return c.image;
        throw std::runtime_error("no image drawn");
    }
    RecordingSurface surface{400, 300};
};

TEST_F(UiDrawingTest, ChildrenAreDrawnInSiblingOrderAndCanvasesBySortingOrder) {
    auto& a = ImageAt("A", nullptr, 0, 0, 10, 10);
    a.sprite = "a";
    ImageAt("A1", &a.gameObject(), 0, 0, 5, 5).sprite = "a1";
    ImageAt("B", nullptr, 0, 0, 10, 10).sprite = "b";
    auto& top = GameObject::Create("Top");
    // Top is put first among its siblings, yet "t" is expected last: the canvas's sortingOrder of
    // 5 outranks its place in the hierarchy.
    top.SetSiblingIndex(0);
    auto& topCanvas = top.AddComponent<Canvas>();
    topCanvas.sortingOrder = 5;
    ImageAt("T", &top, 0, 0, 10, 10).sprite = "t";
    auto& hidden = ImageAt("H", nullptr, 0, 0, 10, 10);
    hidden.sprite = "h";
    hidden.gameObject().SetActive(false);

    UiRenderer::Draw(surface);
    EXPECT_EQ(DrawnSprites(), (std::vector<std::string>{"a", "a1", "b", "t"}));
    // The child a1 moves along with its parent, and "t" stays last because its canvas is sorted
    // separately.
    a.gameObject().SetAsLastSibling();
    UiRenderer::Draw(surface);
    EXPECT_EQ(DrawnSprites(), (std::vector<std::string>{"b", "a", "a1", "t"}));
}

TEST_F(UiDrawingTest, RectanglesAreFlippedToTheSurfaceAndGroupAlphaMultiplies) {
    auto& panel = Element("Panel", nullptr, 0, 0, 400, 300);
    panel.AddComponent<CanvasGroup>().alpha = 0.5f;
    auto& image = ImageAt("Image", &panel, 10, 20, 30, 40);
    image.color = Color(1, 0, 0, 0.8f);
    UiRenderer::Draw(surface);
    ASSERT_EQ(DrawnSprites().size(), 1u);
    const auto& draw = FirstImage();
    // UI rectangles count y up from the bottom and the surface counts down from the top. The image
    // spans y 20 to 60, so its top edge lands at 300 - 60 = 240.
    EXPECT_EQ(draw.rect, (RectF{10, 300 - 60, 30, 40}));
    // The image's 0.8 times the group's 0.5 gives 0.4; red is left untouched.
    EXPECT_FLOAT_EQ(draw.color.a, 0.4f);
    EXPECT_FLOAT_EQ(draw.color.r, 1);
}

TEST_F(UiDrawingTest, FillAmountCropsTheImageFromItsOrigin) {
    auto& image = ImageAt("Timer", nullptr, 0, 0, 200, 20);
    image.type = Image::Type::Filled;
    image.SetFillAmount(0.25f);
    UiRenderer::Draw(surface);
    // A quarter of the 200 pixel width is 50. The source width shrinks by the same share, so the
    // picture is cropped and not squeezed.
    EXPECT_EQ(FirstImage().rect, (RectF{0, 280, 50, 20}));
    EXPECT_FLOAT_EQ(FirstImage().source.w, 0.25f);
    // A zero fill records no image at all, not one of zero width.
    image.SetFillAmount(0);
    UiRenderer::Draw(surface);
    EXPECT_TRUE(DrawnSprites().empty());
    // Values above 1 are clamped when set.
    image.SetFillAmount(7);
    EXPECT_FLOAT_EQ(image.fillAmount(), 1);
}

TEST_F(UiDrawingTest, BlurComesBeforeItsOverlayCanvas) {
    ImageAt("Back", nullptr, 0, 0, 10, 10).sprite = "back";
    auto& overlay = GameObject::Create("BlurCanvas");
    auto& overlayCanvas = overlay.AddComponent<Canvas>();
    overlayCanvas.sortingOrder = 1;
    ImageAt("Result", &overlay, 0, 0, 10, 10).sprite = "result";
    auto& blur = GameObject::Create("Blur").AddComponent<Blur>();
    blur.overlayCanvas = &overlayCanvas;

    // Puts images and blurs into one list, so that the position of the blur between the two
    // canvases can be compared.
    auto kinds = [&] {
        std::vector<std::string> out;
        for (const auto& c : surface.Commands()) {
            if (c.kind == Kind::Image) out.push_back(c.image.sprite);
            if (c.kind == Kind::Blur) out.push_back("blur");
        }
        return out;
    };
    UiRenderer::Draw(surface);
    EXPECT_EQ(kinds(), (std::vector<std::string>{"back", "result"}));
    blur.SetOn(true);
    UiRenderer::Draw(surface);
    EXPECT_EQ(kinds(), (std::vector<std::string>{"back", "blur", "result"}));
    blur.SetOn(false);
    UiRenderer::Draw(surface);
    EXPECT_EQ(kinds(), (std::vector<std::string>{"back", "result"}));
}

TEST_F(UiDrawingTest, TextIsDrawnWithItsRunsAndScaledFont) {
    canvas->scaleMode = Canvas::ScaleMode::ScaleWithScreenSize;
    // 400 / 800 and 300 / 600 both give a scale of 0.5, so font size 40 is drawn at 20.
    canvas->referenceResolution = Vector2(800, 600);
    auto& label = Element("Label", nullptr, 0, 0, 200, 100).AddComponent<Text>();
    label.fontSize = 40;
    // Escaping keeps the <b> tags as visible characters inside the red run. The recorded text
    // joins the runs back into one string.
    label.SetText("Hi <color=red>" + Text::Escape("<b>you</b>") + "</color>");
    UiRenderer::Draw(surface);
    ASSERT_EQ(surface.Texts(), std::vector<std::string>{"Hi <b>you</b>"});
    for (const auto& c : surface.Commands())
        if (c.kind == Kind::Text) {
            EXPECT_EQ(c.text.fontSize, 20) << "the canvas is at half scale";
        }
}

TEST_F(UiDrawingTest, HostFeedsHeadlessInputAndDrawsEachFrame) {
    BackendOptions options;
    options.width = 400;
    options.height = 300;
    HeadlessBackend backend(options);
    BackendHost host(backend);
    int clicks = 0;
    auto& image = ImageAt("Button", nullptr, 0, 0, 100, 100);
    struct Clicker : Component, IPointerClickHandler {
        // AddComponent creates the component without arguments, so the counter is handed over
        // afterwards as a pointer.
        int* clicks = nullptr;
        void OnPointerClick(PointerEventData&) override { ++*clicks; }
    };
    image.gameObject().AddComponent<Clicker>().clicks = &clicks;
    InputEvent down;
    down.kind = InputEvent::Kind::PointerDown;
    down.x = 50;
    // Input y counts down from the top: 250 is 300 - 250 = 50 in canvas units, which lies inside
    // the 100 x 100 button.
    down.y = 250;
    InputEvent up = down;
    up.kind = InputEvent::Kind::PointerUp;
    backend.Inject(down);
    // Press and release both arrive in the same frame and must still count as one click.
    backend.Inject(up);
    Engine::Tick();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(backend.PresentedFrames(), 1);
    EXPECT_EQ(backend.Recorded().Commands().size(), 2u) << "a clear and the one image, no clip changes";

    InputEvent quit;
    quit.kind = InputEvent::Kind::Quit;
    backend.Inject(quit);
    Engine::Tick();
    EXPECT_TRUE(Engine::QuitRequested());
}

TEST(BackendChoice, WindowWithoutADisplayFallsBackToHeadlessWithAWarning) {
    LogCapture log;
    // The values are copied into strings because the pointers from getenv may not outlive the
    // unsetenv calls. Both variables are cleared, since either one could let a window open.
    std::string display = std::getenv("DISPLAY") ? std::getenv("DISPLAY") : "";
    std::string wayland = std::getenv("WAYLAND_DISPLAY") ? std::getenv("WAYLAND_DISPLAY") : "";
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    BackendOptions options;
    options.window = true;
    auto backend = CreateBackend(options);
    ASSERT_NE(backend, nullptr);
    EXPECT_TRUE(backend->IsHeadless());
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "running headless"));
    options.window = false;
    EXPECT_TRUE(CreateBackend(options)->IsHeadless());
    // Puts the environment back for tests that run later in this process; a variable that was
    // unset or empty stays unset.
    if (!display.empty()) setenv("DISPLAY", display.c_str(), 1);
    if (!wayland.empty()) setenv("WAYLAND_DISPLAY", wayland.c_str(), 1);
}

}  // namespace
}  // namespace engine::testing
