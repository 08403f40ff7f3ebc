/*
 * Plays the system overlay (toast and loading cover) and the snackbar queue through simulated
 * frames, and checks how an ExtendedButton turns a pointer press into events. The toast and the
 * cover hang on ui.system and are rebuilt with the scene, while the snackbar is reached through
 * static calls that share one current bar and one queue. Timings are checked from both sides, with
 * the frames stopping shortly before and shortly after the moment of a change. The button tests
 * collect event names in a vector, so the order of events counts as well as their number.
 */
#include "UiFrameworkTest.hpp"

#include "engine/Timer.hpp"
#include "engine/ui/UiTweens.hpp"
#include "ui/widgets/ExtendedButton.hpp"

namespace uitest {
namespace {

using Zelk::Snackbar;
using Zelk::SnackbarData;

class SystemUITest : public UiFrameworkTest {
protected:
    // Dereferences the overlay's toast, so it must not be called once a test has destroyed the
    // ui.system object.
    Zelk::Common::UI::Toast& toast() { return *ui.system->toast; }
    bool ToastVisible() { return toast().gameObject().ActiveSelf(); }
};

TEST_F(SystemUITest, AToastShowsTwoSecondsAndANewOneCutsTheOldOneOff) {
    ui.system->ShowToast("Message/network_error_not_reachable", {});
    EXPECT_TRUE(ToastVisible());
    EXPECT_EQ(toast().mainText->text(), engine::Localization::GetTranslation("Message/network_error_not_reachable"));
    // Puts the second toast 0.3 s into the life of the first, so that the two lifetimes end at
    // different moments.
    Frames(0.3);
    ui.system->ShowToast("Message/login_failed", {});
    EXPECT_FLOAT_EQ(toast().canvasGroup->alpha, 0) << "the first toast is cut off at once";
    Frames(0.5);
    EXPECT_NEAR(toast().canvasGroup->alpha, 1, 0.05);
    // Now 1.8 s after the second toast and 2.1 s after the first. A hide left over from the first
    // would have come 1.7 s after the second and the toast would be gone here.
    Frames(1.3);
    EXPECT_TRUE(ToastVisible()) << "the second toast keeps its own two seconds";
    Frames(0.4);
    EXPECT_FALSE(ToastVisible());
    EXPECT_EQ(toast().mainText->text(), engine::Localization::GetTranslation("Message/login_failed"));
}

TEST_F(SystemUITest, TheCommonToastPushIsShownUntranslated) {
    auto push = std::make_shared<Quorlo::Network::Data::StringResponseData>();
    // The text contains a key that ShowToast translates in the test above. Seeing it unchanged,
    // with {p1} still in place, shows that a push skips the lookup.
    push->context = "Message/login_failed {p1}";
    auto* hub = Quorlo::Common::DataNotificationManager<Quorlo::Network::Data::StringResponseData>::GetInstance();
    EXPECT_EQ(hub->ObserverCount(10387), 1);
    hub->Notify(10387, push);
    EXPECT_TRUE(ToastVisible());
    EXPECT_EQ(toast().mainText->text(), "Message/login_failed {p1}");
    // The hub is a singleton outside the scene, so the overlay has to take its observer out when
    // it is destroyed. The tick gives the destroy a frame before the count is read.
    engine::Destroy(ui.system->gameObject());
    engine::Engine::Tick(0.02);
    EXPECT_EQ(hub->ObserverCount(10387), 0) << "the observer leaves with the overlay";
}

TEST_F(SystemUITest, ShowingTheLoadingCoverRightAfterHidingItKeepsItUp) {
    auto& loading = *ui.system->loadingUI;
    ui.system->ShowLoading(true);
    EXPECT_TRUE(loading.gameObject().ActiveSelf());
    // Hiding sets the animator's flag and leaves the object active while the cover goes away, so a
    // hide is pending when the next line but one shows the cover again.
    ui.system->ShowLoading(false);
    EXPECT_TRUE(loading.animator->GetBool(Zelk::LoadingUI::kLoadedTrigger));
    ui.system->ShowLoading(true);
    // A hide takes between 0.9 and 1.1 s, as the end of this test shows. After 1.2 s the cover
    // would be inactive if showing it again had not cancelled the pending hide.
    Frames(1.2);
    EXPECT_TRUE(loading.gameObject().ActiveSelf());
    ui.system->ShowLoading(false);
    Frames(0.9);
    EXPECT_TRUE(loading.gameObject().ActiveSelf());
    Frames(0.2);
    EXPECT_FALSE(loading.gameObject().ActiveSelf());
}

TEST_F(SystemUITest, SnackBarsShowFirstInFirstOutAndTheTimerDrains) {
    std::vector<std::string> order;
    // The fields are the text, the accept callback, the reject callback and the seconds on screen.
    // The first message is shown at once, which leaves two in the queue.
    for (const char* message : {"first", "second", "third"}) Snackbar::Make(SnackbarData{message, nullptr, nullptr, 3});
    auto* bar = Snackbar::Current();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->gameObject().Parent(), ui.controller->TopRoot());
    EXPECT_EQ(Snackbar::QueuedCount(), 2u);
    EXPECT_EQ(bar->text->text(), "first");
    EXPECT_FALSE(bar->acceptButton->gameObject().ActiveSelf());
    EXPECT_FALSE(bar->rejectButton->gameObject().ActiveSelf());
    Frames(1.5);
    EXPECT_NEAR(bar->timerImage->fillAmount(), 0.5f, 0.03f);
    // 3.1 s after the start, just past the first message's 3 s. The next message is put into the
    // same bar, so the pointer taken above stays good for the whole test.
    Frames(1.6);
    EXPECT_EQ(bar->text->text(), "second");
    EXPECT_TRUE(bar->gameObject().ActiveSelf());
    Frames(3.0);
    EXPECT_EQ(bar->text->text(), "third");
    // At 9.1 s the third message has run out. IsShown turns false first; the object itself goes
    // inactive within the next 0.6 s.
    Frames(3.0);
    EXPECT_FALSE(Snackbar::IsShown());
    Frames(0.6);
    EXPECT_FALSE(bar->gameObject().ActiveSelf());
    // The same bar is reused.
    Snackbar::Make(SnackbarData{"again", nullptr, nullptr, 3});
    EXPECT_EQ(Snackbar::Current(), bar);
    EXPECT_TRUE(bar->gameObject().ActiveSelf());
}

TEST_F(SystemUITest, SnackBarButtonsRunTheirCallbackAndShowTheNext) {
    int accepted = 0;
    int rejected = 0;
    // A null callback hides its button: this message has no accept callback, so it offers the
    // reject button alone.
    Snackbar::Make(SnackbarData{"invite", nullptr, [&] { ++rejected; }, 3});
    Snackbar::Make(SnackbarData{"both", [&] { ++accepted; }, [&] { ++rejected; }, 3});
    auto* bar = Snackbar::Current();
    EXPECT_FALSE(bar->acceptButton->gameObject().ActiveSelf());
    EXPECT_TRUE(bar->rejectButton->gameObject().ActiveSelf());
    // No frame passes between the press and the checks, so the callback and the change to the next
    // message both happen inside Press.
    bar->rejectButton->Press();
    EXPECT_EQ(rejected, 1);
    EXPECT_EQ(bar->text->text(), "both");
    EXPECT_TRUE(bar->acceptButton->gameObject().ActiveSelf());
    EXPECT_TRUE(bar->rejectButton->gameObject().ActiveSelf());
    bar->acceptButton->Press();
    EXPECT_EQ(accepted, 1);
    EXPECT_EQ(rejected, 1);
    EXPECT_FALSE(Snackbar::IsShown());
}

TEST_F(SystemUITest, ASnackBarDestroyedWithItsSceneDoesNotBlockTheNextOne) {
    Snackbar::Make(SnackbarData{"lost", nullptr, nullptr, 3});
    // The static state must let go of the destroyed bar. If it still counted as shown, "fresh"
    // would wait in the queue behind it.
    engine::Destroy(Snackbar::Current()->gameObject());
    engine::Engine::Tick(0.02);
    Snackbar::Make(SnackbarData{"fresh", nullptr, nullptr, 3});
    ASSERT_NE(Snackbar::Current(), nullptr);
    EXPECT_EQ(Snackbar::Current()->text->text(), "fresh");
}

class ExtendedButtonTest : public UiFrameworkTest {
protected:
    void SetUp() override {
        UiFrameworkTest::SetUp();
        auto& parent = *ui.controller->ViewRoot();
        auto& go = engine::GameObject::Create("button", &parent);
        auto& rect = go.AddComponent<engine::RectTransform>();
        // The new object sits at the centre of the view root, so a 200 x 100 size puts it under
        // the screen centre that Hold presses.
        rect.sizeDelta = engine::Vector2(200, 100);
        auto& image = go.AddComponent<engine::Image>();
        button = &go.AddComponent<Zelk::ExtendedButton>();
        button->targetGraphic = &image;
        button->onClick.AddListener([this] { events.push_back("click"); });
        button->onPress().AddListener([this] { events.push_back("press"); });
        button->onLongPress().AddListener([this] { events.push_back("long"); });
        button->onDeselect().AddListener([this] { events.push_back("release"); });
        button->onPassive().AddListener([this] { events.push_back("passive"); });
        button->onActive().AddListener([this] { events.push_back("active"); });
        // Lets the button have its first frame and then drops whatever it raised while starting,
        // so each test begins with an empty list.
        engine::Engine::Tick(0.02);
        events.clear();
    }
    // Presses and releases at the same point. With 0 seconds no frame runs in between, which makes
    // it the shortest possible tap.
    void Hold(double seconds) {
        engine::EventSystem::PointerDown(kScreenW / 2.0f, kScreenH / 2.0f);
        Frames(seconds);
        engine::EventSystem::PointerUp(kScreenW / 2.0f, kScreenH / 2.0f);
    }
    Zelk::ExtendedButton* button = nullptr;
    std::vector<std::string> events;
};

TEST_F(ExtendedButtonTest, ClickLongPressAndEarlyRelease) {
    Hold(0.0);
    EXPECT_EQ(events, (std::vector<std::string>{"press", "release", "click"}));
    events.clear();
    Hold(0.9);
    EXPECT_EQ(events, (std::vector<std::string>{"press", "release", "click"})) << "released before 1.0 s";
    events.clear();
    // The long press comes at 1.0 s: a hold of 0.9 s still ends in a click, while 1.1 s raises
    // "long" and loses the click. The tap after it proves that the swallowing does not carry over.
    Hold(1.1);
    EXPECT_EQ(events, (std::vector<std::string>{"press", "long", "release"})) << "the click ending a long press is swallowed";
    events.clear();
    Hold(0.0);
    EXPECT_EQ(events, (std::vector<std::string>{"press", "release", "click"})) << "the next tap is a click again";
}

TEST_F(ExtendedButtonTest, ASwitchedOffButtonTakesNoClickAndSaysSo) {
    button->SetInteractable(false);
    EXPECT_EQ(events, std::vector<std::string>{"passive"});
    events.clear();
    Hold(0.0);
    // Counts click and press alone, which leaves open whether other events such as "release" are
    // raised on a switched-off button.
    EXPECT_EQ(std::count(events.begin(), events.end(), "click"), 0);
    EXPECT_EQ(std::count(events.begin(), events.end(), "press"), 0);
    events.clear();
    button->isTransitionAuto = false;
    button->SetInteractable(true);
    button->SetInteractable(false);
    EXPECT_TRUE(events.empty()) << "with transitions off nothing is raised";
}

}  // namespace
}  // namespace uitest
