// UI elements on a world canvas drawn through the camera: placed by their world transform,
// sized by its scale, faded by their groups, hidden ones left out, and never on the screen
// canvases' touch layers.

#include <gtest/gtest.h>

#include "../EngineTestFixture.hpp"
#include "engine/GameObject.hpp"
#include "engine/camera/Camera.hpp"
#include "engine/render/BackendHost.hpp"
#include "engine/render/HeadlessBackend.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/UiTraversal.hpp"
#include "engine/ui/WorldCanvas.hpp"
#include "engine/world/Transform.hpp"

namespace engine {
namespace {

using Kind = RecordingSurface::Command::Kind;

class WorldCanvasTest : public enginetest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        BackendOptions options;
        options.width = 400;
        options.height = 300;
        backend = std::make_unique<HeadlessBackend>(options);
        host = std::make_unique<BackendHost>(*backend);
        auto& eye = GameObject::Create("Camera");
        Transform::Of(eye).localPosition = {0, 0, -10};
        camera = &eye.AddComponent<Camera>();
        camera->orthographicSize = 5;  // 30 pixels a unit
        canvas = &GameObject::Create("World Canvas");
        Transform::Of(*canvas);
        canvas->AddComponent<WorldCanvas>().camera = camera;
    }
    void TearDown() override {
        host.reset();
        EngineTest::TearDown();
    }
    // An element of 100 x 50 canvas units at `at`, scaled 0.01: a world unit wide.
    GameObject& Element(const char* name, glm::vec3 at) {
        auto& e = GameObject::Create(name, canvas);
        auto& t = Transform::Of(e);
        t.localPosition = at;
        t.localScale = {0.01f, 0.01f, 1};
        e.AddComponent<RectTransform>().sizeDelta = {100, 50};
        auto& image = e.AddComponent<Image>();
        image.sprite = name;
        return e;
    }
    std::vector<RecordingSurface::Command> Drawn(Kind kind) const {
        std::vector<RecordingSurface::Command> out;
        for (const auto& c : backend->Recorded().Commands())
            if (c.kind == kind) out.push_back(c);
        return out;
    }

    std::unique_ptr<HeadlessBackend> backend;
    std::unique_ptr<BackendHost> host;
    Camera* camera = nullptr;
    GameObject* canvas = nullptr;
};

TEST_F(WorldCanvasTest, AnElementIsDrawnWhereTheCameraSeesItsPositionAtItsWorldSize) {
    Element("plate", {1, 2, 0});
    Engine::Tick();
    const auto images = Drawn(Kind::Image);
    ASSERT_FALSE(images.empty());
    const ImageDraw& plate = images.back().image;
    EXPECT_EQ(plate.sprite, "plate");
    // (1, 2) is pixel (230, 90) from the top; one unit wide (30 px), half a unit high (15 px),
    // around its centre pivot.
    EXPECT_NEAR(plate.rect.x, 215, 1e-3f);
    EXPECT_NEAR(plate.rect.y, 82.5f, 1e-3f);
    EXPECT_NEAR(plate.rect.w, 30, 1e-3f);
    EXPECT_NEAR(plate.rect.h, 15, 1e-3f);
}

TEST_F(WorldCanvasTest, ChildrenTextsGroupsAndHiddenElementsFollowTheScreenRules) {
    auto& plate = Element("plate", {0, 0, 0});
    auto& name = GameObject::Create("name", &plate);
    auto& nameRect = name.AddComponent<RectTransform>();
    nameRect.sizeDelta = {100, 20};
    nameRect.anchoredPosition = {0, 40};  // 0.4 units above the plate's centre
    auto& label = name.AddComponent<Text>();
    label.fontSize = 40;
    label.SetText("Rex");
    plate.AddComponent<CanvasGroup>().alpha = 0.5f;
    Element("hidden", {2, 0, 0}).SetActive(false);
    Engine::Tick();
    const auto texts = Drawn(Kind::Text);
    ASSERT_EQ(texts.size(), 1u);
    // 40 canvas units at 0.3 px each: 12 px; its box is centred 12 px above the plate's centre.
    EXPECT_EQ(texts[0].text.fontSize, 12);
    EXPECT_NEAR(texts[0].text.rect.y + texts[0].text.rect.h / 2, 150 - 12, 1e-3f);
    EXPECT_NEAR(texts[0].text.runs.at(0).color.a, 0.5f, 1e-3f);
    for (const auto& c : Drawn(Kind::Image)) EXPECT_NE(c.image.sprite, "hidden");
    // The screen's touch layers never hold a world element.
    for (const auto& layer : CollectDrawLayers()) {
        for (const auto& item : layer.items) EXPECT_NE(&item.graphic->gameObject(), &plate);
    }
}

TEST_F(WorldCanvasTest, AnElementFollowsItsTransformFromFrameToFrame) {
    auto& e = Element("plate", {0, 0, 0});
    Engine::Tick();
    const float before = Drawn(Kind::Image).back().image.rect.x;
    Transform::Of(e).localPosition = {2, 0, 0};
    Engine::Tick();
    EXPECT_NEAR(Drawn(Kind::Image).back().image.rect.x, before + 60, 1e-3f);
}

TEST_F(WorldCanvasTest, APartOfAnElementStandsInTheWorldWhereItsRectanglePutsIt) {
    auto& plate = Element("plate", {1, 2, 0});
    auto& top = GameObject::Create("top", &plate);
    top.AddComponent<RectTransform>().anchoredPosition = {30, 40};
    const glm::vec3 at = WorldCanvas::PivotInWorld(top);
    EXPECT_NEAR(at.x, 1.3f, 1e-5f);
    EXPECT_NEAR(at.y, 2.4f, 1e-5f);
    const glm::vec3 element = WorldCanvas::PivotInWorld(plate);
    EXPECT_NEAR(element.y, 2, 1e-5f);
    auto& loose = GameObject::Create("loose");
    Transform::Of(loose).localPosition = {5, 6, 0};
    EXPECT_NEAR(WorldCanvas::PivotInWorld(loose).x, 5, 1e-5f);
}

}  // namespace
}  // namespace engine
