/*
 * Opens and closes screens on the UI stack controller and checks three records of it: the stack
 * itself, the hook journal that RecordingScreen shares between its instances, and the sizes raised
 * by OnUIStackChange. Opening and closing are tasks that advance with engine ticks, so a test can
 * stop part-way through the 0.2 s fade, interfere, and then run the task to its end. Most tests
 * clear the journal after their setup so that it holds just the step under test. The tests at the
 * end need no scene and check the data records and the helpers of UIExtension.
 */
#include "UiFrameworkTest.hpp"

#include "engine/GameObject.hpp"
#include "engine/Time.hpp"

namespace uitest {
namespace {

using Journal = std::vector<std::string>;

class UIControllerTest : public UiFrameworkTest {
protected:
    void SetUp() override {
        UiFrameworkTest::SetUp();
        // Added after the base SetUp, because that is where the controller is built. The number
        // received is the stack size after the change.
        ui.controller->OnUIStackChange.Add([this](int size) { stackEvents.push_back(size); });
    }
    std::vector<int> stackEvents;
};

TEST_F(UIControllerTest, OpenRunsTheHooksInOrderAndTakesInputOnlyOnceTheAnimationEnded) {
    // Calls UIExtension directly, since the fixture's OpenPopup would run the task to its end and
    // leave nothing to see in between.
    auto task = UIExtension::OpenPopup(UIType::QuestPopup);
    // Part-way through: pushed, initialised, animating, not interactable.
    for (int i = 0; i < 6; ++i) engine::Engine::Tick(0.02);
    // Six frames are 0.12 s, a little over half of the 0.2 s fade, so the screen is already on the
    // stack but its alpha has not reached 1.
    ASSERT_FALSE(task.IsCompleted());
    ASSERT_EQ(ui.controller->UIList().size(), 1u);
    auto* screen = ui.controller->Peek();
    EXPECT_FALSE(screen->canvasGroup().interactable);
    EXPECT_LT(screen->canvasGroup().alpha, 1.0f);
    Run(task);
    ASSERT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_EQ(task.Result().Get(), screen);
    EXPECT_TRUE(screen->canvasGroup().interactable);
    EXPECT_FLOAT_EQ(screen->canvasGroup().alpha, 1.0f);
    // OnCreate is noted as "?" because the screen has no UIData yet at that point; from Initialize
    // on the type name is known.
    EXPECT_EQ(RecordingScreen::Journal(),
              (Journal{"?.OnCreate", "QuestPopup.Initialize", "QuestPopup.OnBeginOpen", "QuestPopup.OnEndOpen"}));
    EXPECT_EQ(stackEvents, std::vector<int>{1});
    EXPECT_EQ(screen->gameObject().Parent(), ui.controller->PopupRoot());
}

TEST_F(UIControllerTest, ReopeningTheTopTypeDoesNothing) {
    OpenPopup(UIType::QuestPopup);
    RecordingScreen::Journal().clear();
    // The helper gives an empty handle for a failed task as well as for an empty result, so the
    // checks on journal, events and stack below are what show that nothing ran.
    auto again = OpenPopup(UIType::QuestPopup);
    EXPECT_FALSE(again);
    EXPECT_TRUE(RecordingScreen::Journal().empty());
    EXPECT_EQ(stackEvents, std::vector<int>{1});
    EXPECT_EQ(ui.controller->UIList().size(), 1u);
}

TEST_F(UIControllerTest, ReopeningADeeperTypeMovesThatScreenToTheTopAndInitialisesItAgain) {
    auto quest = OpenPopup(UIType::QuestPopup);
    OpenPopup(UIType::SkillPopup);
    RecordingScreen::Journal().clear();
    auto moved = OpenPopup(UIType::QuestPopup);
    ASSERT_TRUE(moved);
    // The same instance comes back, which is also why the journal has no OnCreate: the screen is
    // initialised and opened again but not built again.
    EXPECT_EQ(moved.Get(), quest.Get());
    EXPECT_EQ(StackTypes(), (std::vector<UIType>{UIType::SkillPopup, UIType::QuestPopup}));
    EXPECT_EQ(RecordingScreen::Journal(),
              (Journal{"QuestPopup.Initialize", "QuestPopup.OnBeginOpen", "QuestPopup.OnEndOpen"}));
    // The third event repeats 2: moving a screen raises the event although the size stays the
    // same.
    EXPECT_EQ(stackEvents, (std::vector<int>{1, 2, 2}));
    // Drawn above the screen it now covers.
    EXPECT_EQ(quest->gameObject().SiblingIndex() + 1, quest->gameObject().Parent()->ChildCount());
    // Two types were opened, so two templates are cached; the reopening added none.
    EXPECT_EQ(ui.controller->CachedPrefabCount(), 2u);
}

TEST_F(UIControllerTest, CloseTellsTheUncoveredScreenAndDestroysTheClosedOne) {
    OpenPopup(UIType::QuestPopup);
    auto skill = OpenPopup(UIType::SkillPopup);
    RecordingScreen::Journal().clear();
    auto closing = ui.controller->Close(skill);
    Run(closing);
    // The close task can end before the destroyed object is gone, so one more frame runs before
    // the handle is tested.
    engine::Engine::Tick(0.02);
    EXPECT_FALSE(skill);
    EXPECT_EQ(StackTypes(), std::vector<UIType>{UIType::QuestPopup});
    // The uncovered screen hears OnBeginReturn before the closing one hears OnBeginClose, and
    // OnEndReturn comes last, after the close has ended.
    EXPECT_EQ(RecordingScreen::Journal(), (Journal{"QuestPopup.OnBeginReturn", "SkillPopup.OnBeginClose",
                                                  "SkillPopup.OnEndClose", "QuestPopup.OnEndReturn"}));
    EXPECT_EQ(stackEvents, (std::vector<int>{1, 2, 1}));
    // A second close of the same screen has no effect.
    Run(ui.controller->Close(skill));
    EXPECT_EQ(ui.controller->UIList().size(), 1u);
}

TEST_F(UIControllerTest, ClosingTheOnlyScreenRunsNoReturnHookAndCloseOfTheTopReturnsAtOnce) {
    auto quest = OpenPopup(UIType::QuestPopup);
    RecordingScreen::Journal().clear();
    // Close called on the screen itself gives back a finished task while the screen still exists.
    // The closing animation goes on by itself and needs the frames below, so the end of this task
    // must not be taken for the end of the screen.
    auto closing = quest->Close();
    EXPECT_TRUE(closing.IsCompleted());
    EXPECT_TRUE(quest);
    Frames(0.5);
    EXPECT_FALSE(quest);
    EXPECT_EQ(RecordingScreen::Journal(), (Journal{"QuestPopup.OnBeginClose", "QuestPopup.OnEndClose"}));
}

TEST_F(UIControllerTest, CloseAllKeepsTheMinimumStackAndClosesTheRestSideBySide) {
    // With a minimum of 1 the bottom screen survives CloseAll, and the two above it are closed.
    ui.controller->_minStackCount = 1;
    auto bottom = OpenPopup(UIType::QuestPopup);
    auto middle = OpenPopup(UIType::SkillPopup);
    auto top = OpenPopup(UIType::SocialPopup);
    RecordingScreen::Journal().clear();
    stackEvents.clear();
    auto closing = ui.controller->CloseAll();
    Run(closing);
    engine::Engine::Tick(0.02);
    EXPECT_TRUE(bottom);
    EXPECT_FALSE(middle);
    EXPECT_FALSE(top);
    // One event with the final size, not one per closed screen.
    EXPECT_EQ(stackEvents, std::vector<int>{1});
    // Both OnBeginClose entries stand before the first OnEndClose, which shows that the closes
    // overlap; the top screen leads. The surviving screen's return hooks enclose them.
    EXPECT_EQ(RecordingScreen::Journal(),
              (Journal{"QuestPopup.OnBeginReturn", "SocialPopup.OnBeginClose", "SkillPopup.OnBeginClose",
                       "SocialPopup.OnEndClose", "SkillPopup.OnEndClose", "QuestPopup.OnEndReturn"}));
}

TEST_F(UIControllerTest, CloseAllWithNoMinimumRaisesZeroBeforeTheClosesFinish) {
    OpenPopup(UIType::QuestPopup);
    OpenPopup(UIType::SkillPopup);
    stackEvents.clear();
    auto closing = ui.controller->CloseAll();
    // No frame has run yet, so the stack is emptied and the event raised inside the call, while
    // the closing animations are still to come.
    EXPECT_EQ(stackEvents, std::vector<int>{0});
    EXPECT_FALSE(closing.IsCompleted());
    // An open right after (not awaiting CloseAll) stays on the stack.
    auto opening = UIExtension::OpenPopup(UIType::SocialPopup);
    // These frames move the opening along too. The closes that are still running must take out
    // their own screens and leave the new one alone.
    Run(closing);
    Run(opening);
    EXPECT_EQ(StackTypes(), std::vector<UIType>{UIType::SocialPopup});
}

TEST_F(UIControllerTest, AScreenWhoseInitializeThrowsStillOpensAndTheFailureIsLogged) {
    engine::LogCapture log;
    // A static switch that stays on until the next SetUp clears it. RecordingScreen notes
    // Initialize first and throws afterwards.
    RecordingScreen::ThrowInInitialize() = true;
    auto screen = OpenPopup(UIType::QuestPopup);
    ASSERT_TRUE(screen);
    EXPECT_TRUE(screen->canvasGroup().interactable);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Initialize failed on purpose"));
    // The hooks go on to the end: the exception is logged and does not stop the open.
    EXPECT_EQ(RecordingScreen::Journal().back(), "QuestPopup.OnEndOpen");
}

TEST_F(UIControllerTest, AMissingTemplateFailsTheOpenAfterLoggingIt) {
    engine::LogCapture log;
    // ReforgePopup is not among the paths for which the fixture registers a recording screen. The
    // load fails before anything is pushed, so neither the stack nor the event shows a trace of
    // it.
    auto task = UIExtension::OpenPopup(UIType::ReforgePopup);
    Run(task);
    EXPECT_TRUE(task.IsFaulted());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Prefabs/UI/Popup/ReforgePopup"));
    EXPECT_TRUE(ui.controller->UIList().empty());
    EXPECT_TRUE(stackEvents.empty());
}

TEST_F(UIControllerTest, AScreenDestroyedDuringItsOpenAnimationLeavesAConsistentStack) {
    auto task = UIExtension::OpenPopup(UIType::QuestPopup);
    for (int i = 0; i < 5; ++i) engine::Engine::Tick(0.02);
    // Five frames are 0.1 s, half of the fade. The assertion also guards the next line, because
    // Peek gives null on an empty stack.
    ASSERT_EQ(ui.controller->UIList().size(), 1u);
    engine::Destroy(ui.controller->Peek()->gameObject());
    Run(task);
    // The task still has to end, or Run would fail; it just must not report success for a screen
    // that no longer exists.
    EXPECT_FALSE(task.IsCompletedSuccessfully());
    EXPECT_TRUE(ui.controller->UIList().empty());
    EXPECT_EQ(ui.controller->Peek(), nullptr);
    // The stack still works.
    EXPECT_TRUE(OpenPopup(UIType::SkillPopup));
}

TEST_F(UIControllerTest, ACloseRacingAnOpenEndsWithTheScreenGone) {
    auto task = UIExtension::OpenPopup(UIType::QuestPopup);
    for (int i = 0; i < 5; ++i) engine::Engine::Tick(0.02);
    ASSERT_EQ(ui.controller->UIList().size(), 1u);
    // Held as a handle and not as a raw pointer, because it is tested after the screen has been
    // destroyed.
    engine::Handle<UIBase> screen = ui.controller->Peek();
    auto closing = ui.controller->Close(screen);
    Run(closing);
    // The open has lost its screen to the close, yet its task must finish too. How it finishes is
    // left open here.
    Run(task);
    engine::Engine::Tick(0.02);
    EXPECT_FALSE(screen);
    EXPECT_TRUE(ui.controller->UIList().empty());
}

TEST_F(UIControllerTest, BlurredViewsHangUnderTheBlurCanvasAndAnyCloseSwitchesTheBlurOff) {
    auto item = std::make_shared<UIData>(UIType::GetItemUI);
    item->IsBlurOnUI = true;
    // This record asks for no animation of its own, while the second one keeps the default.
    item->UIAnimationType = Zelk::Common::Data::Enums::UIAnimationType::Nothing;
    auto opening = UIExtension::Open(item);
    Run(opening);
    auto result = std::make_shared<UIData>(UIType::GameResultUI);
    result->IsBlurOnUI = true;
    auto second = UIExtension::Open(result);
    Run(second);
    EXPECT_EQ(opening.Result()->gameObject().Parent(), ui.controller->blurOnUICanvas.Get());
    EXPECT_TRUE(ui.controller->blur->IsOn());
    Run(ui.controller->Close(opening.Result()));
    // The second blurred view is still open at this point; closing the first is enough to switch
    // the blur off.
    EXPECT_FALSE(ui.controller->blur->IsOn());
}

TEST_F(UIControllerTest, WaitForFixedUpdateCloseSplitsTheReturnAndTheCloseOverFrames) {
    OpenPopup(UIType::QuestPopup);
    auto skill = OpenPopup(UIType::SkillPopup);
    std::vector<std::int64_t> frames;
    RecordingScreen::Journal().clear();
    auto closing = ui.controller->WaitForFixedUpdateClose(skill);
    // Read after the call and before the first tick. Hooks run inside the call itself would
    // therefore be found at this same frame number and fail the last check.
    const auto startFrame = engine::Time::FrameCount();
    bool closeStarted = false;
    while (!closing.IsCompleted()) {
        // Looks before it ticks, and keeps the first frame at which both begin hooks are in the
        // journal.
        if (!closeStarted && RecordingScreen::Journal().size() >= 2) {
            closeStarted = true;
            frames.push_back(engine::Time::FrameCount());
        }
        engine::Engine::Tick(0.02);
    }
    ASSERT_GE(RecordingScreen::Journal().size(), 2u);
    EXPECT_EQ(RecordingScreen::Journal()[0], "QuestPopup.OnBeginReturn");
    EXPECT_EQ(RecordingScreen::Journal()[1], "SkillPopup.OnBeginClose");
    ASSERT_FALSE(frames.empty());
    EXPECT_GT(frames[0], startFrame);
}

TEST_F(UIControllerTest, TheSceneSettingsComeFromThePackagedSets) {
    ASSERT_TRUE(ui.controller->uiCommonDataSet.has_value());
    EXPECT_GT(ui.controller->uiCommonDataSet->healColor.g, ui.controller->uiCommonDataSet->healColor.r);
    // Loaded separately because the fixture has replaced the controller's own animation set with a
    // short fade.
    auto packaged = Zelk::Common::DataSet::UIAnimationSet::Load();
    ASSERT_TRUE(packaged.has_value());
    EXPECT_FALSE(packaged->commonSet.empty());
    EXPECT_FALSE(packaged->fullscreenSet.empty());
    // The screen is 720 high but the canvas keeps 1080 units, so one unit is 720 / 1080, about
    // 0.67 pixels.
    EXPECT_FLOAT_EQ(ui.controller->CanvasHeight(), 1080) << "the canvas is matched by height";
}

TEST(UIRecordsTest, TheRecordClassChoosesTheTemplateFolder) {
    // The folder follows the record class and not the type: UIData leads to View, while PopupData
    // and TooltipData both lead to Popup.
    EXPECT_EQ(UIData(UIType::CashShopUI).PrefabPath(), "Prefabs/UI/View/CashShopUI");
    EXPECT_EQ(PopupData(UIType::InventoryPopup).PrefabPath(), "Prefabs/UI/Popup/InventoryPopup");
    EXPECT_EQ(Zelk::Common::UI::TooltipData(UIType::SkillToolTipUI).PrefabPath(), "Prefabs/UI/Popup/SkillToolTipUI");
    EXPECT_EQ(PopupData(UIType::ModalPopup).UIEntity, Zelk::Common::Data::UIEntity::Popup);
    EXPECT_EQ(Zelk::Common::Data::UITypeName(UIType::OptionSettingPopup), "OptionSettingPopup");
    EXPECT_EQ(Zelk::Common::Data::UITypeFromName("SkillToolTipUI_NonButton"), UIType::SkillToolTipUI_NonButton);
    EXPECT_TRUE(UIData().IsUnique);
}

TEST(UIExtensionTest, ToIntTrimsAndDropsCommas) {
    EXPECT_EQ(UIExtension::ToInt(" 1,234 "), 1234);
    EXPECT_EQ(UIExtension::ToInt("-5"), -5);
    // Text after the digits is refused, not cut off. The value in the last ToInt check is beyond
    // the int maximum of 2147483647 and gets an exception type of its own.
    EXPECT_THROW(UIExtension::ToInt("12a"), std::invalid_argument);
    EXPECT_THROW(UIExtension::ToInt(""), std::invalid_argument);
    EXPECT_THROW(UIExtension::ToInt("99999999999"), std::out_of_range);
    auto groups = UIExtension::Batch(std::vector<int>{1, 2, 3, 4, 5}, 2);
    EXPECT_EQ(groups, (std::vector<std::vector<int>>{{1, 2}, {3, 4}, {5}}));
}

TEST(UIExtensionTest, SafeTaskLogsMessageThenTraceAndTheTypedFormPassesTheFailureOn) {
    // There is no fixture here, so the engine is reset by hand before the log is captured.
    engine::Engine::ResetForTests();
    engine::LogCapture log;
    auto failing = engine::FromException(std::make_exception_ptr(std::runtime_error("boom")));
    auto safe = UIExtension::SafeTask(failing);
    // The untyped form swallows the failure and reports success. The typed form below stays
    // faulted, so its caller still has to deal with the exception.
    EXPECT_TRUE(safe.IsCompletedSuccessfully());
    auto lines = log.Lines();
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[0].level, engine::LogLevel::Error);
    EXPECT_NE(lines[0].text.find("boom"), std::string::npos);
    EXPECT_EQ(lines[1].level, engine::LogLevel::Error);
    auto typed = UIExtension::SafeTask(engine::FromException<int>(std::make_exception_ptr(std::runtime_error("typed"))));
    EXPECT_TRUE(typed.IsFaulted());
    EXPECT_TRUE(log.Contains("typed"));
}

}  // namespace
}  // namespace uitest
