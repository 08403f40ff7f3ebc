/*
 * Checks which object a pointer press, drag, wheel step or key reaches, and what happens to it
 * there. Tests place overlapping elements on the canvas, send input through EventSystem and
 * compare the names that the buttons wrote to a shared click log. The log is cleared between steps
 * where only the next tap matters; elsewhere it keeps growing and the expected list grows with it.
 * Small local components that implement the handler interfaces record or throw, to show how events
 * are delivered.
 */
#include "UiTestScene.hpp"

#include "engine/Log.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/RectMask.hpp"
#include "engine/ui/ScrollRect.hpp"

#include <stdexcept>

namespace engine::testing {
namespace {

class PointerEventsTest : public UiTest {
protected:
    // The click listener copies the name but holds the log by reference, so the log has to outlive
    // the last tap on the button. A null parent puts the button directly on the canvas.
    Button& ButtonAt(const std::string& name, GameObject* parent, float x, float y, float w, float h, std::vector<std::string>& log) {
        auto& image = ImageAt(name, parent, x, y, w, h);
        auto& button = image.gameObject().AddComponent<Button>();
        button.onClick.AddListener([&log, name] { log.push_back(name); });
        return button;
    }
};

TEST_F(PointerEventsTest, TouchGoesToTheTopmostTargetInDrawingOrder) {
    std::vector<std::string> clicks;
    auto& back = ButtonAt("Back", nullptr, 0, 0, 200, 200, clicks);
    ButtonAt("Front", nullptr, 50, 50, 100, 100, clicks);
    auto& overlay = ImageAt("Overlay", nullptr, 0, 0, 60, 60);
    // The overlay is created last and covers (20, 20) and (55, 55), so without this it would take
    // those two taps from the buttons.
    overlay.raycastTarget = false;

    struct Case {
        float x, y;
        std::string expected;
    };
    // Back spans 0 to 200 and Front 50 to 150 on both axes. (100, 100) and (55, 55) lie in both,
    // so the later sibling wins; (180, 30) lies in Back alone, and (300, 250) misses both and
    // expects no click.
    for (const auto& c : std::vector<Case>{{100, 100, "Front"}, {20, 20, "Back"}, {180, 30, "Back"}, {55, 55, "Front"}, {300, 250, ""}}) {
        clicks.clear();
        Tap(c.x, c.y);
        EXPECT_EQ(clicks, c.expected.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.expected}) << c.x << "," << c.y;
    }

    // A flat z scale (as a warning banner's scale tween leaves it) changes nothing in 2D.
    back.gameObject().GetComponent<RectTransform>()->localScale = Vector3(1, 1, 0);
    clicks.clear();
    Tap(20, 20);
    EXPECT_EQ(clicks, std::vector<std::string>{"Back"});

    // Moving the back one last puts it on top.
    back.gameObject().SetAsLastSibling();
    clicks.clear();
    Tap(100, 100);
    EXPECT_EQ(clicks, std::vector<std::string>{"Back"});
}

TEST_F(PointerEventsTest, HiddenClippedAndHigherCanvasesDecideTheHit) {
    std::vector<std::string> clicks;
    auto& hidden = ButtonAt("Hidden", nullptr, 0, 0, 100, 100, clicks);
    ButtonAt("Under", nullptr, 0, 0, 100, 100, clicks);
    // Makes Hidden the topmost of the two, so that only its inactive state can explain why the tap
    // reaches Under.
    hidden.gameObject().SetAsLastSibling();
    hidden.gameObject().SetActive(false);
    Tap(50, 50);
    EXPECT_EQ(clicks, std::vector<std::string>{"Under"});

    // A mask clips touches of its subtree to its rectangle.
    auto& viewport = Element("Viewport", nullptr, 200, 0, 100, 100);
    viewport.AddComponent<RectMask>();
    // Twice as wide as its viewport: the button spans world x 200 to 400, the mask only 200 to
    // 300. The tap at 250 hits, while the one at 350 is on the button but outside the mask.
    ButtonAt("Clipped", &viewport, 0, 0, 200, 100, clicks);
    clicks.clear();
    Tap(250, 50);
    Tap(350, 50);
    EXPECT_EQ(clicks, std::vector<std::string>{"Clipped"});

    // A canvas drawn above (higher sorting order) takes the touch though it comes first.
    auto& top = GameObject::Create("TopCanvas");
    // Puts this canvas ahead of the fixture's own in sibling order. Without the higher sorting
    // order, the button on the later canvas would be expected to win.
    top.SetSiblingIndex(0);
    auto& topCanvas = top.AddComponent<Canvas>();
    topCanvas.scaleMode = Canvas::ScaleMode::ConstantPixelSize;
    topCanvas.sortingOrder = 10;
    ButtonAt("OnTop", &top, 0, 0, 100, 100, clicks);
    clicks.clear();
    Tap(50, 50);
    EXPECT_EQ(clicks, std::vector<std::string>{"OnTop"});
}

TEST_F(PointerEventsTest, ClickNeedsPressAndReleaseOnTheSameButtonWithThePrimaryButton) {
    std::vector<std::string> clicks;
    ButtonAt("A", nullptr, 0, 0, 100, 100, clicks);
    ButtonAt("B", nullptr, 200, 0, 100, 100, clicks);
    Down(50, 50);
    Up(250, 50);
    EXPECT_TRUE(clicks.empty()) << "released over another button";
    // The third argument is the button number; the other taps use the default 0, the primary one.
    Tap(50, 50, 1);
    EXPECT_TRUE(clicks.empty()) << "secondary button";
    Down(50, 50);
    Move(55, 52);  // within the drag threshold, and no drag handler anyway
    Up(55, 52);
    EXPECT_EQ(clicks, std::vector<std::string>{"A"});
}

TEST_F(PointerEventsTest, AThrowingHandlerIsLoggedAndThePointerCarriesOn) {
    // OnBeginDrag does not throw, so a drag gets under way before OnDrag fails, and ends counts
    // whether it is still closed afterwards.
    struct Thrower : Component, IPointerClickHandler, IBeginDragHandler, IDragHandler, IEndDragHandler {
        int ends = 0;
        void OnPointerClick(PointerEventData&) override { throw std::runtime_error("click failed"); }
        void OnBeginDrag(PointerEventData&) override {}
        void OnDrag(PointerEventData&) override { throw std::runtime_error("drag failed"); }
        void OnEndDrag(PointerEventData&) override { ++ends; }
    };
    LogCapture log;
    std::vector<std::string> clicks;
    auto& thrower = ImageAt("Thrower", nullptr, 0, 0, 100, 100).gameObject().AddComponent<Thrower>();
    ButtonAt("B", nullptr, 200, 0, 100, 100, clicks);

    EXPECT_NO_THROW(Tap(50, 50));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "click failed"));
    EXPECT_TRUE(log.Contains("a UI event handler"));
    // Shows that the failed click left no press state behind that would swallow the next tap.
    Tap(250, 50);
    EXPECT_EQ(clicks, std::vector<std::string>{"B"}) << "the next press is not lost";

    // The moves carry the pointer far enough to start a drag, and OnDrag throws while it runs. The
    // release still has to deliver OnEndDrag, exactly once, and no exception may leave the pointer
    // calls.
    EXPECT_NO_THROW({
        Down(50, 50);
        Move(50, 90);
        Move(50, 95);
        Up(50, 95);
    });
    EXPECT_TRUE(log.Contains(LogLevel::Error, "drag failed"));
    EXPECT_EQ(thrower.ends, 1) << "the drag still ends";
    Tap(250, 50);
    // The log was not cleared, so the first "B" comes from the tap before the drag.
    EXPECT_EQ(clicks, (std::vector<std::string>{"B", "B"}));
}

TEST_F(PointerEventsTest, DragInAScrollViewScrollsAndIsNotAClick) {
    std::vector<std::string> clicks;
    auto& viewGo = Element("Scroll", nullptr, 0, 0, 200, 200);
    viewGo.AddComponent<Image>();
    viewGo.AddComponent<RectMask>();
    auto& scroll = viewGo.AddComponent<ScrollRect>();
    scroll.horizontal = false;
    auto& contentGo = GameObject::Create("Content", &viewGo);
    auto& content = contentGo.AddComponent<RectTransform>();
    // Anchored to the view's top edge with its pivot at the top, so anchoredPosition.y is 0 when
    // the top of the content shows and grows as the content moves up. The largest offset is 600 -
    // 200 = 400.
    content.anchorMin = Vector2(0, 1);
    content.anchorMax = Vector2(1, 1);
    content.pivot = Vector2(0.5f, 1);
    content.sizeDelta = Vector2(0, 600);
    scroll.content = &content;
    // At y 500 to 600 of the content this is its topmost 100 units, which lie at world y 100 to
    // 200 before any scrolling.
    auto& row = ButtonAt("Row", &contentGo, 0, 500, 200, 100, clicks);
    (void)row;

    // Sits on the view beside the ScrollRect, not on the row that is pressed. Its counts show that
    // the drag passes from the row up to the view and that both handlers on the view get it.
    struct Recorder : Component, IBeginDragHandler, IEndDragHandler {
        int begins = 0, ends = 0;
        void OnBeginDrag(PointerEventData&) override { ++begins; }
        void OnEndDrag(PointerEventData&) override { ++ends; }
    };
    auto& recorder = viewGo.AddComponent<Recorder>();

    // A tap on the row clicks it.
    Tap(100, 150);
    EXPECT_EQ(clicks, std::vector<std::string>{"Row"});
    EXPECT_EQ(recorder.begins, 0);

    // Press on the row, drag up by 60: the content follows, the row is not clicked.
    clicks.clear();
    Down(100, 150);
    // The first move starts the drag, and the 20 it covers count too: 20 + 40 gives the 60
    // expected below. Having become a drag, the press no longer clicks the row on release.
    Move(100, 170);
    Move(100, 210);
    Up(100, 210);
    EXPECT_TRUE(clicks.empty());
    EXPECT_EQ(recorder.begins, 1);
    EXPECT_EQ(recorder.ends, 1);
    EXPECT_NEAR(content.anchoredPosition.y, 60, 1e-3) << "moved by the drag after the threshold was passed";

    // Dragging far past the end keeps the content inside the viewport.
    Down(100, 100);
    // By now the row has moved up to y 160 to 260, so this press lands on the view itself.
    // Following the pointer freely would give 60 + 800 = 860; the content is held at 400, where
    // the normalized position is 0, the bottom.
    Move(100, 130);
    Move(100, 900);
    Up(100, 900);
    EXPECT_NEAR(content.anchoredPosition.y, 400, 1e-3);
    EXPECT_NEAR(scroll.verticalNormalizedPosition(), 0, 1e-4);
}

TEST_F(PointerEventsTest, GroupThatDoesNotBlockLetsTouchesThroughAndNonInteractableGroupDisables) {
    std::vector<std::string> clicks;
    ButtonAt("Below", nullptr, 0, 0, 100, 100, clicks);
    auto& panel = Element("Panel", nullptr, 0, 0, 100, 100);
    auto& group = panel.AddComponent<CanvasGroup>();
    // Covers Below completely and is drawn after it, so Below can get a tap only if the panel's
    // group lets it through.
    auto& inner = ButtonAt("Inner", &panel, 0, 0, 100, 100, clicks);

    Tap(50, 50);
    EXPECT_EQ(clicks, std::vector<std::string>{"Inner"});

    clicks.clear();
    group.blocksRaycasts = false;
    Tap(50, 50);
    EXPECT_EQ(clicks, std::vector<std::string>{"Below"}) << "the panel's subtree is passed through";

    clicks.clear();
    group.blocksRaycasts = true;
    // Blocking and interactability are separate: the subtree takes the touch again but does not
    // act on it, so Below gets nothing either.
    group.interactable = false;
    EXPECT_FALSE(inner.IsInteractable());
    Tap(50, 50);
    EXPECT_TRUE(clicks.empty()) << "the touch lands on the disabled button and goes no further";

    // A nested group that ignores its parents is interactable again.
    auto& inside = Element("Inside", &panel, 0, 0, 50, 50);
    auto& insideGroup = inside.AddComponent<CanvasGroup>();
    // The panel's group is still not interactable at this point, so the nested button would be
    // disabled without this.
    insideGroup.ignoreParentGroups = true;
    auto& reenabled = ButtonAt("Reenabled", &inside, 0, 0, 50, 50, clicks);
    EXPECT_TRUE(reenabled.IsInteractable());
}

TEST_F(PointerEventsTest, ButtonStatesReachTheTransitionHook) {
    // Records each state and then calls the base version, so the button's usual transition still
    // takes place. The checks read only the last state, which leaves room for states passed
    // through on the way.
    struct RecordingButton : Button {
        std::vector<SelectionState> states;
        void DoStateTransition(SelectionState state, bool instant) override {
            states.push_back(state);
            Button::DoStateTransition(state, instant);
        }
    };
    ImageAt("Image", nullptr, 0, 0, 100, 100);
    // The image made above is the canvas's only child, so index 0 finds it.
    auto& button = canvas->gameObject().Child(0)->AddComponent<RecordingButton>();
    // Drops states recorded while the component was being added, so back() below can come only
    // from the input that follows.
    button.states.clear();
    Down(50, 50);
    EXPECT_EQ(button.states.back(), Selectable::SelectionState::Pressed);
    Up(50, 50);
    // After the release the button stays selected; it does not fall back to its normal state.
    EXPECT_EQ(button.states.back(), Selectable::SelectionState::Selected);
    button.SetInteractable(false);
    EXPECT_EQ(button.states.back(), Selectable::SelectionState::Disabled);
    int clicked = 0;
    button.onClick.AddListener([&] { ++clicked; });
    Tap(50, 50);
    EXPECT_EQ(clicked, 0);
    // The listener was added while the button was disabled, and it takes effect once the button is
    // interactable again.
    button.SetInteractable(true);
    Tap(50, 50);
    EXPECT_EQ(clicked, 1);
    button.onClick.RemoveAllListeners();
    Tap(50, 50);
    EXPECT_EQ(clicked, 1);
}

TEST_F(PointerEventsTest, WheelScrollsTheViewUnderThePointerAndPointerOverUiIsKnown) {
    auto& viewGo = Element("Scroll", nullptr, 0, 0, 200, 200);
    viewGo.AddComponent<Image>();
    auto& scroll = viewGo.AddComponent<ScrollRect>();
    auto& content = GameObject::Create("Content", &viewGo).AddComponent<RectTransform>();
    content.anchorMin = Vector2(0, 1);
    content.anchorMax = Vector2(1, 1);
    content.pivot = Vector2(0.5f, 1);
    content.sizeDelta = Vector2(0, 600);
    scroll.content = &content;
    scroll.horizontal = false;
    // Called directly, without the fixture's helpers, so world y has to be turned into screen y
    // here: 300 - 100 = 200.
    EventSystem::PointerMove(100, kScreenH - 100);
    EXPECT_TRUE(EventSystem::IsPointerOverGameObject());
    // A negative delta scrolls toward the end: -2 moves the content up by twice the sensitivity.
    EventSystem::Scroll(100, kScreenH - 100, -2);
    EXPECT_NEAR(content.anchoredPosition.y, 2 * scroll.scrollSensitivity, 1e-3);
    // x = 300 is to the right of the 200 wide view, so the content stays where it is. The wheel
    // event also carries the pointer's position, which is why the pointer no longer counts as over
    // the UI without a separate move.
    EventSystem::Scroll(300, kScreenH - 100, -2);
    EXPECT_NEAR(content.anchoredPosition.y, 2 * scroll.scrollSensitivity, 1e-3) << "not over the view";
    EXPECT_FALSE(EventSystem::IsPointerOverGameObject());
}

TEST_F(PointerEventsTest, EscapeKeyReachesTheBackKeyEvent) {
    int back = 0;
    auto sub = EventSystem::OnEscape().Add([&] { ++back; });
    EventSystem::Process(InputEvent{InputEvent::Kind::KeyDown, 0, 0, 0, 0, KeyCode::Escape, {}});
    // A second key that must not raise the event, so the count stays at 1.
    EventSystem::Process(InputEvent{InputEvent::Kind::KeyDown, 0, 0, 0, 0, KeyCode::Return, {}});
    EXPECT_EQ(back, 1);
    // The listener refers to the local counter, so it has to be removed before the test returns.
    sub.Dispose();
}

}  // namespace
}  // namespace engine::testing
