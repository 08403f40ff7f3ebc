// Playing scripts against a small UI: clicks through the event system, waits that are met and
// waits that run out, terms, typing, the stick, lookup by path, and the exit statuses.
#include <gtest/gtest.h>

#include <sstream>

#include "../ui/UiTestScene.hpp"
#include "engine/Engine.hpp"
#include "engine/localization/LocalizedText.hpp"
#include "engine/script/ObjectLookup.hpp"
#include "engine/script/ScriptRunner.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/InputField.hpp"
#include "engine/ui/Text.hpp"

namespace engine::testing {
namespace {

using script::ScriptRunner;

// Plays short scripts against a small UI and checks what they did to it, the exit status and the
// error text. Play parses the script, hooks the runner's Step to the start of the frame and ticks
// the engine until a status appears or the time is up; a test changes the scene meanwhile through
// onFrame. The runner, error stream and screenshot list belong to the fixture, so the results can
// be read after Play returns. Errors and screenshots add up over several plays in one test.
class ScriptRunnerTest : public UiTest {
protected:
    // The listener keeps a reference to the caller's counter, so the counter has to live for as
    // long as clicks can arrive.
    Button& ButtonAt(const std::string& name, GameObject* parent, float x, float y, int& clicks) {
        auto& image = ImageAt(name, parent, x, y, 100, 40);
        auto& button = image.gameObject().AddComponent<Button>();
        button.onClick.AddListener([&clicks] { ++clicks; });
        return button;
    }

    // Runs frames of 0.1 s until the script ends or `seconds` of frame time have passed.
    ScriptRunner& Play(const std::string& text, double seconds = 5, double clickWait = 1) {
        ScriptRunner::Options options;
        options.errors = &errors;
        options.clickWaitSeconds = clickWait;
        // Used by a wait that gives no time of its own, and shown in its message as "waited 2 s in
        // vain".
        options.defaultWaitSeconds = 2;
        options.screenshot = [this](const std::string& file) {
            shots.push_back(file);
            // Reports success without writing a file; a test looks at the names collected in
            // shots.
            return true;
        };
        // This frees the runner of an earlier Play, so a reference returned by that call is no
        // longer valid.
        runner = std::make_unique<ScriptRunner>(script::ParseScript(text), std::move(options));
        auto step = Engine::OnBeginFrame().Add([this] { runner->Step(); });
        // The test is whether a status is present, not its value, so a quit with status 0 ends the
        // loop too. A script without quit uses up the full time.
        for (double t = 0; t < seconds && !runner->ExitStatus(); t += 0.1) {
            Engine::Tick(0.1);
            // This runs after the tick, so the script sees a change made here in the next frame at
            // the earliest.
            if (onFrame) onFrame();
        }
        // Without this the hook would stay on, and a second Play in the same test would step its
        // runner twice a frame.
        step.Dispose();
        return *runner;
    }

    std::ostringstream errors;
    std::vector<std::string> shots;
    std::function<void()> onFrame;
    std::unique_ptr<ScriptRunner> runner;
};

TEST_F(ScriptRunnerTest, ClicksTheNamedButtonAsAPointerWouldAndQuitsWithZero) {
    int clicks = 0, other = 0;
    ButtonAt("guestButton", nullptr, 10, 10, clicks);
    ButtonAt("googleButton", nullptr, 200, 10, other);
    auto& r = Play("click guestButton\nclick guestButton\nquit\nclick googleButton\n");
    EXPECT_EQ(r.ExitStatus(), 0);
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(other, 0);  // nothing after quit runs
    EXPECT_TRUE(errors.str().empty());
}

TEST_F(ScriptRunnerTest, ACoveredButtonIsNotClickedAndTheClickRunsOut) {
    int clicks = 0;
    ButtonAt("nextButton", nullptr, 10, 10, clicks);
    // Created after the button and larger than it, so it is drawn on top and takes the pointer.
    auto& cover = ImageAt("LoadingCover", nullptr, 0, 0, 400, 300);
    auto& r = Play("wait 0\nclick nextButton\n", 5, 0.5);
    EXPECT_EQ(r.ExitStatus(), ScriptRunner::kFailedStatus);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(errors.str(), "script line 2: click nextButton: nextButton cannot be touched (covered or not interactable)\n");
    (void)cover;
}

TEST_F(ScriptRunnerTest, AClickWaitsForTheButtonToBecomeInteractable) {
    int clicks = 0;
    auto& button = ButtonAt("nextButton", nullptr, 10, 10, clicks);
    button.SetInteractable(false);
    int frames = 0;
    onFrame = [&] {
        // Frame 3 is about 0.3 s in, inside the 1 s a click may wait.
        if (++frames == 3) button.SetInteractable(true);
    };
    auto& r = Play("click nextButton\nquit\n");
    EXPECT_EQ(r.ExitStatus(), 0);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ScriptRunnerTest, AnUnknownObjectEndsWithStatusThreeNamingTheLine) {
    auto& r = Play("# start\nclick noSuchButton\nquit\n", 5, 0.3);
    EXPECT_EQ(r.ExitStatus(), 3);
    EXPECT_EQ(errors.str(), "script line 2: click noSuchButton: no active object named noSuchButton\n");
    // The same text as in the error stream, without the line break.
    EXPECT_EQ(r.Failure(), "script line 2: click noSuchButton: no active object named noSuchButton");
}

TEST_F(ScriptRunnerTest, WaitForGoesOnWhenTheObjectBecomesActive) {
    auto& panel = Element("phoneVerificationPanel", nullptr, 0, 0, 50, 50);
    panel.SetActive(false);
    int frames = 0;
    onFrame = [&] {
        // About 0.5 s in, well before the 3 s run out.
        if (++frames == 5) panel.SetActive(true);
    };
    auto& r = Play("wait-for phoneVerificationPanel 3\nquit\n");
    EXPECT_EQ(r.ExitStatus(), 0);
    // Shows that the script did not go on while the panel was still inactive.
    EXPECT_GE(frames, 5);
}

TEST_F(ScriptRunnerTest, AWaitThatRunsOutEndsWithStatusThree) {
    auto& hidden = Element("termsPopup", nullptr, 0, 0, 50, 50);
    // The object exists but is inactive, and for both kinds of wait that counts as not being
    // there.
    hidden.SetActive(false);
    // The rows are a wait with its own time, one that falls back on the default 2 s, and one for a
    // term. The message repeats the command as written.
    const struct {
        const char* script;
        const char* line;
    } cases[] = {
        {"wait-for termsPopup 0.5\nquit\n", "script line 1: wait-for termsPopup 0.5: waited 0.5 s in vain\n"},
        {"wait 0.1\nwait-for nothing\n", "script line 2: wait-for nothing: waited 2 s in vain\n"},
        {"wait-term termsPopup UI/common_confirm 0.3\n", "script line 1: wait-term termsPopup UI/common_confirm 0.3: waited 0.3 s in vain\n"},
    };
    for (const auto& c : cases) {
        // The stream gathers text over all plays, so it is emptied before the next row is
        // compared.
        errors.str("");
        auto& r = Play(c.script);
        EXPECT_EQ(r.ExitStatus(), 3) << c.script;
        EXPECT_EQ(errors.str(), c.line);
    }
}

TEST_F(ScriptRunnerTest, WaitTermLooksAtTheObjectAndItsChildren) {
    auto& title = Element("Title", nullptr, 0, 0, 100, 100);
    auto& state = GameObject::Create("stateText", &title);
    state.AddComponent<Text>();
    // The term sits on the child, so the wait on Title can be met only by looking below it.
    auto& term = state.AddComponent<LocalizedText>();
    term.SetTerm("Message/loading_state1");
    int frames = 0;
    onFrame = [&] {
        // The first wait has to be met before this change, since its term is gone afterwards; the
        // second is met only after it.
        if (++frames == 4) term.SetTerm("UI/login_tap_screen");
    };
    auto& r = Play("wait-term Title Message/loading_state1 1\nwait-term stateText UI/login_tap_screen 2\nquit\n");
    EXPECT_EQ(r.ExitStatus(), 0) << errors.str();
    EXPECT_GE(frames, 4);
}

TEST_F(ScriptRunnerTest, APathSuffixPicksTheObjectUnderTheNamedParent) {
    int mainClicks = 0, popupClicks = 0, hiddenClicks = 0;
    // This popup has the same name and comes first in the hierarchy, so the lookup has to pass
    // over inactive objects and not stop at the first name that fits.
    auto& hidden = Element("TermsPopup", nullptr, 0, 150, 150, 100);
    ButtonAt("confirmButton", &hidden, 0, 0, hiddenClicks);
    hidden.SetActive(false);
    // Created before the active popup, so the bare name finds this button first.
    ButtonAt("confirmButton", nullptr, 250, 10, mainClicks);
    auto& popup = Element("TermsPopup", nullptr, 200, 150, 150, 100);
    ButtonAt("confirmButton", &popup, 0, 0, popupClicks);
    auto& r = Play("click TermsPopup/confirmButton\nclick confirmButton\nquit\n");
    EXPECT_EQ(r.ExitStatus(), 0) << errors.str();
    EXPECT_EQ(popupClicks, 1);
    EXPECT_EQ(mainClicks, 1);  // the first active match in hierarchy order
    EXPECT_EQ(hiddenClicks, 0);
    EXPECT_TRUE(script::MatchesName(popup, "TermsPopup"));
    // The path is compared from the object upwards, and its parent is Canvas, not Other.
    EXPECT_FALSE(script::MatchesName(popup, "Canvas/Other/TermsPopup"));
    EXPECT_TRUE(script::MatchesName(popup, "Canvas/TermsPopup"));
}

TEST_F(ScriptRunnerTest, ClickAllClicksEveryActiveMatchInDrawingOrder) {
    std::vector<int> order;
    auto& popup = Element("TermsPopup", nullptr, 0, 0, 400, 300);
    // ButtonAt needs a counter; the order is recorded by a second listener instead.
    int unused = 0;
    for (int i = 0; i < 3; ++i) {
        // The boxes are 50 high and start 60 apart, so none covers another's button.
        auto& box = Element("termsBoxes" + std::to_string(i), &popup, 0, 60.0f * static_cast<float>(i), 300, 50);
        auto& button = ButtonAt("acceptButton", &box, 0, 0, unused);
        button.onClick.AddListener([&order, i] { order.push_back(i); });
        // The middle box is switched off, so its button must be left out.
        if (i == 1) box.SetActive(false);
    }
    // The third box drawn first: moved to the front of its siblings.
    popup.Child(2)->SetAsFirstSibling();
    auto& r = Play("click-all acceptButton\nquit\n");
    EXPECT_EQ(r.ExitStatus(), 0) << errors.str();
    // After the move the siblings are 2, 0, 1, and 1 is inactive.
    EXPECT_EQ(order, (std::vector<int>{2, 0}));
}

TEST_F(ScriptRunnerTest, TypeFillsTheFieldAndEndsTheEdit) {
    auto& image = ImageAt("nameInput", nullptr, 0, 100, 200, 40);
    auto& field = image.gameObject().AddComponent<InputField>();
    auto& label = GameObject::Create("Text", &image.gameObject()).AddComponent<Text>();
    field.textComponent = &label;
    // Lists and not flags, so that an event fired twice or in the wrong order shows up.
    std::vector<std::string> ended;
    field.onEndEdit.AddListener([&](const std::string& text) { ended.push_back(text); });
    std::vector<InputField::KeyboardStatus> statuses;
    field.onKeyboardStatusChanged.AddListener([&](InputField::KeyboardStatus status) { statuses.push_back(status); });
    std::vector<std::string> submitted;
    field.onSubmit.AddListener([&](const std::string& text) { submitted.push_back(text); });
    // Everything after the object's name is the text, spaces included.
    auto& r = Play("type nameInput Rex the Dog\nquit\n");
    EXPECT_EQ(r.ExitStatus(), 0) << errors.str();
    EXPECT_EQ(field.text(), "Rex the Dog");
    EXPECT_EQ(ended, (std::vector<std::string>{"Rex the Dog"}));
    EXPECT_FALSE(field.isFocused());
    // The edit ends as the keyboard's done key ends it, once.
    EXPECT_EQ(statuses, (std::vector<InputField::KeyboardStatus>{InputField::KeyboardStatus::Visible, InputField::KeyboardStatus::Done}));
    EXPECT_EQ(submitted, (std::vector<std::string>{"Rex the Dog"}));
}

// Records what the event system delivers during a drag. The release position goes into the same
// list as the moves, so letting go at another point would show up too.
struct DragProbe : Component, IBeginDragHandler, IDragHandler, IEndDragHandler, IPointerDownHandler {
    std::vector<Vector2> positions;
    int began = 0, ended = 0;
    void OnPointerDown(PointerEventData&) override {}
    void OnBeginDrag(PointerEventData&) override { ++began; }
    void OnDrag(PointerEventData& e) override { positions.push_back(e.position); }
    void OnEndDrag(PointerEventData& e) override {
        ++ended;
        positions.push_back(e.position);
    }
};

TEST_F(ScriptRunnerTest, StickHoldsTheDeflectionThenLetsGo) {
    auto& stick = ImageAt("MoveStick", nullptr, 100, 50, 100, 100);  // centre (150, 100), radius 50
    auto& probe = stick.gameObject().AddComponent<DragProbe>();
    int frames = 0, endedAt = -1;
    onFrame = [&] {
        ++frames;
        // Notes the first frame after which the drag was seen to have ended.
        if (probe.ended == 1 && endedAt < 0) endedAt = frames;
    };
    // The deflection is scaled by the radius: x 150 + 1 x 50 = 200, y 100 - 0.5 x 50 = 75.
    auto& r = Play("stick MoveStick 1 -0.5 0.5\nquit\n");
    EXPECT_EQ(r.ExitStatus(), 0) << errors.str();
    EXPECT_EQ(probe.began, 1);
    EXPECT_EQ(probe.ended, 1);
    // At least two moves and the release, so the stick was held and not just tapped.
    ASSERT_GE(probe.positions.size(), 3u);
    for (const auto& p : probe.positions) {
        EXPECT_FLOAT_EQ(p.x, 200);
        EXPECT_FLOAT_EQ(p.y, 75);
    }
    EXPECT_GE(endedAt, 5);  // held for about half a second of 0.1 s frames
}

TEST_F(ScriptRunnerTest, ScreenshotGoesToTheBackendAndTheScriptGoesOn) {
    auto& r = Play("screenshot shot1.png\nwait 0.2\nscreenshot shot2.png\nquit\n");
    EXPECT_EQ(r.ExitStatus(), 0);
    EXPECT_EQ(shots, (std::vector<std::string>{"shot1.png", "shot2.png"}));
}

TEST_F(ScriptRunnerTest, WithoutQuitTheScriptEndsAndTheClientRunsOn) {
    // No status will come, so this plays the full second.
    auto& r = Play("wait 0.1\n", 1);
    EXPECT_TRUE(r.Finished());
    // Reaching the end sets no status: Finished tells that the script is over, while a status
    // tells that the client should exit.
    EXPECT_FALSE(r.ExitStatus().has_value());
    EXPECT_FALSE(Engine::QuitRequested());
}

}  // namespace
}  // namespace engine::testing
