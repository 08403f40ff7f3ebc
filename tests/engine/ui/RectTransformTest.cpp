/*
 * Checks the arithmetic that turns anchors, pivot, position and size into world rectangles, and
 * the reverse step of setting a world position. Elements hang below a parent of known place and
 * size, so each expected number can be worked out by hand. The last test changes the screen size
 * instead and checks the scale that the canvas derives from its reference resolution.
 */
#include "UiTestScene.hpp"

namespace engine::testing {
namespace {

class RectTransformTest : public UiTest {};

TEST_F(RectTransformTest, AnchorsPivotAndOffsetsGiveTheWorldRectangle) {
    struct Case {
        Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
        WorldRect expected;
    };
    // Parent: 200 x 100 with its lower-left corner at (100, 50).
    const std::vector<Case> cases{
        {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {20, 10}, {190, 95, 20, 10}},
        {{0, 0}, {0, 0}, {0, 0}, {5, 5}, {20, 10}, {105, 55, 20, 10}},
        {{1, 1}, {1, 1}, {1, 1}, {0, 0}, {20, 10}, {280, 140, 20, 10}},
        {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {100, 50, 200, 100}},
        {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -10}, {110, 55, 180, 90}},
        {{0, 1}, {1, 1}, {0.5f, 1}, {0, -10}, {0, 30}, {100, 110, 200, 30}},
    };
    auto& parent = Element("Parent", nullptr, 100, 50, 200, 100);
    for (const auto& c : cases) {
        auto& rt = GameObject::Create("Child", &parent).AddComponent<RectTransform>();
        rt.anchorMin = c.anchorMin;
        rt.anchorMax = c.anchorMax;
        rt.pivot = c.pivot;
        rt.anchoredPosition = c.anchoredPosition;
        rt.sizeDelta = c.sizeDelta;
        // Size is the anchor span times the parent's size plus sizeDelta. The pivot lies that far
        // between the anchors, moved by anchoredPosition. First case: x = 100 + 0.5 * 200 - 0.5 *
        // 20 = 190. Last case: the height is 30 as the anchors share one y, and y = 50 + 100 - 10
        // - 30 = 110.
        WorldRect r = rt.WorldRectangle();
        EXPECT_FLOAT_EQ(r.x, c.expected.x);
        EXPECT_FLOAT_EQ(r.y, c.expected.y);
        EXPECT_FLOAT_EQ(r.w, c.expected.w);
        EXPECT_FLOAT_EQ(r.h, c.expected.h);
    }
}

TEST_F(RectTransformTest, OffsetsAndSizeAlongAnAxisKeepTheAnchors) {
    auto& parent = Element("Parent", nullptr, 0, 0, 200, 100);
    auto& rt = GameObject::Create("Message", &parent).AddComponent<RectTransform>();
    rt.StretchToParent();
    // Raises only the upper right offset, so the height grows from 100 to 172 while the lower edge
    // stays in place.
    rt.SetOffsetMax(Vector2(rt.offsetMax().x, rt.offsetMax().y + 72));
    EXPECT_FLOAT_EQ(rt.rect().height, 172);
    EXPECT_FLOAT_EQ(rt.WorldRectangle().y, 0) << "the bottom edge stays";
    EXPECT_FLOAT_EQ(rt.offsetMin().y, 0);

    auto& button = GameObject::Create("Confirm", &parent).AddComponent<RectTransform>();
    button.anchorMin = Vector2(0.25f, 0);
    button.anchorMax = Vector2(0.75f, 0);
    // The anchors span half of the parent, 0.5 * 200 = 100, so a width of 272 needs sizeDelta.x =
    // 272 - 100 = 172. The call changes the size, not the anchors.
    button.SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 272);
    EXPECT_FLOAT_EQ(button.rect().width, 272);
    EXPECT_FLOAT_EQ(button.anchorMin.x, 0.25f);
    EXPECT_FLOAT_EQ(button.sizeDelta.x, 172);
}

TEST_F(RectTransformTest, WorldPositionFollowsScaleAndCanBeSet) {
    auto& parent = Element("Parent", nullptr, 100, 100, 100, 100);
    parent.GetComponent<RectTransform>()->localScale = Vector3(2, 2, 0);  // z 0 must not matter
    auto& child = GameObject::Create("Child", &parent).AddComponent<RectTransform>();
    child.anchorMin = child.anchorMax = Vector2(0, 0);
    child.anchoredPosition = Vector2(10, 10);
    child.sizeDelta = Vector2(10, 10);
    // The parent's pivot is its lower left corner, so scaling leaves that at (100, 100). The
    // child's offset doubles, 100 + 2 * 10 = 120, and so does its width, to 20.
    EXPECT_FLOAT_EQ(child.WorldPosition().x, 120);
    EXPECT_FLOAT_EQ(child.WorldRectangle().w, 20);
    child.SetWorldPosition(Vector2(150, 160));
    EXPECT_FLOAT_EQ(child.WorldPosition().x, 150);
    EXPECT_FLOAT_EQ(child.WorldPosition().y, 160);
    // Setting the world position divides by the parent's scale: (150 - 100) / 2 = 25.
    EXPECT_FLOAT_EQ(child.anchoredPosition.x, 25);
    EXPECT_EQ(child.NearestCanvas(), canvas);
}

TEST_F(RectTransformTest, CanvasScalesTheReferenceResolutionToTheScreen) {
    struct Case {
        int w, h;
        float match;
        float scale;
    };
    // A match of 0 uses the width ratio and 1 the height ratio. The last case lies between them:
    // the ratios are 2 and 0.5, and the expected 1 is their geometric mean, where a plain average
    // would give 1.25.
    for (const auto& c : std::vector<Case>{{540, 960, 0, 0.5f}, {1080, 1920, 1, 1}, {1080, 960, 1, 0.5f}, {1080, 960, 0, 1},
                                           {2160, 960, 0.5f, 1}}) {
        Canvas::SetScreenSize(c.w, c.h);
        canvas->scaleMode = Canvas::ScaleMode::ScaleWithScreenSize;
        canvas->referenceResolution = Vector2(1080, 1920);
        canvas->matchWidthOrHeight = c.match;
        EXPECT_NEAR(canvas->ScaleFactor(), c.scale, 1e-4) << c.w << "x" << c.h << " match " << c.match;
        // The canvas size in its own units times the scale has to give back the screen: 540 pixels
        // at scale 0.5 are 1080 units.
        EXPECT_NEAR(canvas->CanvasWidth() * canvas->ScaleFactor(), c.w, 1e-2);
    }
}

}  // namespace
}  // namespace engine::testing
