/*
 * Checks the behaviour shared by screens: where a tooltip is placed, how a screen hands back a
 * result, what a wrong class does, and when queued actions and linked closes happen. SetUp
 * registers small templates under the paths of two UI types, so the opener builds these test
 * screens instead of real ones. Closing takes frames, so tests run some before checking that a
 * handle is empty.
 */
#include "UiFrameworkTest.hpp"

#include "ui/base/ResultableUIBase.hpp"
#include "ui/base/TooltipBase.hpp"
#include "ui/data/UIData.hpp"

namespace uitest {
namespace {

using Zelk::Common::UI::TooltipBase;
using Zelk::Common::UI::TooltipData;

// A screen with an int result; closed unanswered, it yields 0.
class CountingPopup : public Zelk::Common::UI::ResultablePopupBase<int> {};

class ScreenBaseTest : public UiFrameworkTest {
protected:
    void SetUp() override {
        // The base SetUp comes first because the anchor below is created under the popup root of
        // ui.controller.
        UiFrameworkTest::SetUp();
        engine::Resources::RegisterTemplate("Prefabs/UI/Popup/SkillToolTipUI", [](engine::GameObject& root) {
            root.AddComponent<engine::RectTransform>().sizeDelta = engine::Vector2(400, 200);
            root.AddComponent<TooltipBase>();
        });
        engine::Resources::RegisterTemplate("Prefabs/UI/Popup/CharacterStatPopup", [](engine::GameObject& root) {
            root.AddComponent<engine::RectTransform>();
            root.AddComponent<CountingPopup>();
        });
        anchor = &engine::GameObject::Create("anchor", ui.controller->PopupRoot()).AddComponent<engine::RectTransform>();
    }
    // Moves the shared anchor before opening, since the tooltip takes its place from
    // targetTransform. On this canvas x is measured from the centre.
    engine::Handle<TooltipBase> OpenTooltipAt(float canvasX) {
        anchor->anchoredPosition = engine::Vector2(canvasX, 0);
        auto data = std::make_shared<TooltipData>(UIType::SkillToolTipUI);
        data->targetTransform = anchor;
        auto task = UIExtension::Open<TooltipBase>(data);
        Run(task);
        return task.Result();
    }
    engine::RectTransform* anchor = nullptr;
};

TEST_F(ScreenBaseTest, ATooltipStaysInsideTheCanvas) {
    // The canvas is 1920 units wide: half 960; the tooltip is 400 wide: half 200.
    EXPECT_FLOAT_EQ(TooltipBase::ClampInside(-900, 200, 960), -760);
    // The centre may go no further than 960 - 200 = 760 to either side, so 900 is pulled back to
    // 760 while 100 stays.
    EXPECT_FLOAT_EQ(TooltipBase::ClampInside(900, 200, 960), 760);
    EXPECT_FLOAT_EQ(TooltipBase::ClampInside(100, 200, 960), 100);
    // With a half width of 1200 both edges cannot fit. The left limit wins: -960 + 1200 = 240.
    EXPECT_FLOAT_EQ(TooltipBase::ClampInside(0, 1200, 960), 240) << "a tooltip wider than the canvas is pinned by its left edge";
    auto tip = OpenTooltipAt(-900);
    ASSERT_TRUE(tip);
    EXPECT_NEAR(tip->rectTransform().anchoredPosition.x, -760, 0.5);
    EXPECT_EQ(tip->gameObject().Parent(), ui.controller->PopupRoot());
}

TEST_F(ScreenBaseTest, ATouchOutsideTheTooltipClosesIt) {
    auto tip = OpenTooltipAt(0);
    ASSERT_TRUE(tip);
    ASSERT_TRUE(tip->closeObj);
    // The catcher lies under the tooltip, over the rest of the screen.
    EXPECT_LT(tip->closeObj->SiblingIndex(), tip->gameObject().SiblingIndex());
    TapBeside();
    Frames(0.6);
    EXPECT_FALSE(tip);
    EXPECT_TRUE(ui.controller->UIList().empty());
    // The catcher is a separate object beside the tooltip, so it has to be removed along with it.
    EXPECT_EQ(ui.controller->PopupRoot()->Find("Close"), nullptr);
}

TEST_F(ScreenBaseTest, AResultableScreenClosedWithoutAResultGivesTheDefault) {
    auto opening = UIExtension::OpenPopup<CountingPopup>(UIType::CharacterStatPopup);
    Run(opening);
    auto screen = opening.Result();
    // The result task is taken while the screen is still open. Closing must complete it, or
    // whoever awaits it would wait for ever.
    auto result = screen->GetResult();
    Run(ui.controller->Close(screen));
    Frames(0.1);
    Run(result);
    EXPECT_FALSE(screen);
    ASSERT_TRUE(result.IsCompletedSuccessfully());
    EXPECT_EQ(result.Result(), 0);

    auto again = UIExtension::OpenPopup<CountingPopup>(UIType::CharacterStatPopup);
    Run(again);
    auto answered = again.Result()->GetResult();
    again.Result()->resultTask.TrySetResult(42);
    Run(answered);
    EXPECT_EQ(answered.Result(), 42);
}

// The cast fails only after the screen has been opened, so the task is faulted while the screen
// stays listed. GetUI with the wrong class returns null instead of throwing.
TEST_F(ScreenBaseTest, OpeningAsTheWrongScreenClassFails) {
    auto task = UIExtension::OpenPopup<CountingPopup>(UIType::QuestPopup);
    Run(task);
    ASSERT_TRUE(task.IsFaulted());
    EXPECT_THROW(std::rethrow_exception(task.Exception()), std::bad_cast);
    EXPECT_EQ(ui.controller->UIList().size(), 1u) << "the screen itself opened";
    EXPECT_EQ(ui.controller->GetUI<CountingPopup>(UIType::QuestPopup), nullptr);
    EXPECT_NE(ui.controller->GetUI<UIBase>(UIType::QuestPopup), nullptr);
}

// Queued actions do not run inside the call; one tick later both have run.
TEST_F(ScreenBaseTest, RenderSafetyRunsQueuedActionsAtTheNextFixedStep) {
    auto screen = OpenPopup(UIType::QuestPopup);
    int runs = 0;
    screen->RenderSafety([&] { ++runs; });
    screen->RenderSafety([&] { ++runs; });
    EXPECT_EQ(runs, 0);
    engine::Engine::Tick(0.02);
    EXPECT_EQ(runs, 2);
}

TEST_F(ScreenBaseTest, AScreenThatClosesWhenItReturnsClosesOnceTheScreenAboveHasClosed) {
    auto quest = OpenPopup(UIType::QuestPopup);
    // The flag alone does not close the quest screen. It closes once the skill screen opened above
    // it has gone.
    quest->SetCloseWhenReturn(true);
    auto skill = OpenPopup(UIType::SkillPopup);
    Run(ui.controller->Close(skill));
    Frames(0.6);
    EXPECT_FALSE(quest);
    EXPECT_TRUE(ui.controller->UIList().empty());
}

}  // namespace
}  // namespace uitest
