/*
 * Runs UI tween shortcuts and a sequence on elements of a test scene and checks where their
 * targets stand partway and at the end. Each test builds its elements, starts tweens, advances the
 * engine clock through Run and then reads the tweened fields back. The expected midpoints follow
 * from the tween lengths and easing, so changing either means working them out again.
 */
#include "UiTestScene.hpp"

#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/UiTweens.hpp"

namespace engine::testing {
namespace {

class UiTweensTest : public UiTest {
protected:
    // Advances in ticks of 10 ms. Adding 0.5 before the cast rounds to the nearest count, so a
    // product that lands just under a whole number does not lose a tick.
    static void Run(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 100 + 0.5); ++i) Engine::Tick(0.01);
    }
};

TEST_F(UiTweensTest, ShortcutsMoveTheirTargetsToTheEndValues) {
    auto& image = ImageAt("Image", nullptr, 0, 0, 100, 100);
    auto& group = image.gameObject().AddComponent<CanvasGroup>();
    auto& label = Element("Label", nullptr, 0, 0, 10, 10).AddComponent<Text>();
    auto& rect = image.rectTransform();
    group.alpha = 0;
    image.type = Image::Type::Filled;

    FadeTo(group, 1, 0.5).SetEase(Ease::Linear);
    FadeTo(label, 0, 0.5).SetEase(Ease::Linear);
    FillAmountTo(image, 0, 1.0).SetEase(Ease::Linear);
    AnchorPosXTo(rect, 300, 0.5).SetEase(Ease::Linear);
    ScaleTo(rect, 1.15f, 0.5);
    // After 0.25 s the half-second tweens are halfway (x 150 of 300), while the one-second fill
    // has lost a quarter. One tick moves x by 6, so the tolerance of 10 leaves room for a tick
    // more or less.
    Run(0.25);
    EXPECT_NEAR(group.alpha, 0.5f, 0.05f);
    EXPECT_NEAR(label.color.a, 0.5f, 0.05f);
    EXPECT_NEAR(image.fillAmount(), 0.75f, 0.05f) << "the fill drains linearly";
    EXPECT_NEAR(rect.anchoredPosition.x, 150, 10);
    // At 0.75 s the half-second tweens are over and must sit exactly on their end values; the fill
    // still runs until the next step.
    Run(0.5);
    EXPECT_FLOAT_EQ(group.alpha, 1);
    EXPECT_FLOAT_EQ(label.color.a, 0);
    EXPECT_FLOAT_EQ(rect.anchoredPosition.x, 300);
    EXPECT_FLOAT_EQ(rect.localScale.x, 1.15f);
    EXPECT_FLOAT_EQ(rect.localScale.z, 1.15f);
    Run(0.5);
    EXPECT_FLOAT_EQ(image.fillAmount(), 0);
}

TEST_F(UiTweensTest, TweensAreFoundByTheirComponentAndDieWithIt) {
    auto& image = ImageAt("Image", nullptr, 0, 0, 100, 100);
    auto& group = image.gameObject().AddComponent<CanvasGroup>();
    auto& rect = image.rectTransform();
    FadeTo(group, 0, 1);
    AnchorPosYTo(rect, 50, 1);
    EXPECT_TRUE(IsTweening(&group));
    EXPECT_TRUE(IsTweening(&rect));
    // Returns how many tweens it stopped. The rect's tween is a separate target and keeps running.
    EXPECT_EQ(KillTweensOf(&group), 1);
    Run(0.2);
    EXPECT_FLOAT_EQ(group.alpha, 1) << "killed without completing";

    bool killed = false;
    ScaleTo(rect, 2.0f, 1).OnKill([&] { killed = true; });
    // Two tweens of the rect are alive here, the move along y and the scale; both must be gone for
    // the count below to be 0.
    Destroy(image.gameObject());
    Run(0.2);
    EXPECT_FALSE(killed) << "a tween whose target is gone runs none of its callbacks";
    EXPECT_EQ(RunningTweenCount(), 0);
}

TEST_F(UiTweensTest, JoinedEntriesOfASequenceRunSideBySide) {
    auto& image = ImageAt("Screen", nullptr, 0, 0, 100, 100);
    auto& group = image.gameObject().AddComponent<CanvasGroup>();
    auto& rect = image.rectTransform();
    group.alpha = 0;
    rect.anchoredPosition = Vector2(400, 0);
    auto sequence = NewSequence();
    sequence.Join(AnchorPosXTo(rect, 0, 0.35).SetEase(Ease::InCubic));
    sequence.Join(FadeTo(group, 1, 0.2));
    // Joined entries start together, so the length is the longest one, 0.35, and not the sum of
    // 0.55.
    EXPECT_NEAR(sequence.Duration(), 0.35, 1e-9);
    // The fade has just finished, while InCubic has covered only (0.2 / 0.35)^3, about 0.19 of the
    // way: x is still near 325.
    Run(0.2);
    EXPECT_NEAR(group.alpha, 1, 1e-4);
    EXPECT_GT(rect.anchoredPosition.x, 0);
    Run(0.2);
    EXPECT_FLOAT_EQ(rect.anchoredPosition.x, 0);
    EXPECT_FALSE(sequence.IsActive());
}

}  // namespace
}  // namespace engine::testing
