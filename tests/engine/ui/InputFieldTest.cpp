/*
 * Drives an input field, a pair of grouped toggles and a slider with simulated taps, keys and
 * typed text, then checks the events they raise and the state they end in. Input goes through the
 * static EventSystem, so typed text needs a field that already has focus, gained by a tap or by
 * ActivateInputField. Listeners append to one local list per test, which lets a single comparison
 * check the content, the number and the order of the events.
 */
#include "UiTestScene.hpp"

#include "engine/ui/Button.hpp"
#include "engine/ui/InputField.hpp"
#include "engine/ui/Slider.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/Toggle.hpp"

namespace engine::testing {
namespace {

class InputFieldTest : public UiTest {
protected:
    // Builds the field on a 200 x 40 image, which gives taps something to hit, and hangs the two
    // Text objects below it. The references are set by hand, so a test may read
    // field.textComponent and field.placeholder without a null check.
    InputField& Field(float x, float y) {
        auto& image = ImageAt("Input", nullptr, x, y, 200, 40);
        auto& field = image.gameObject().AddComponent<InputField>();
        auto& label = GameObject::Create("Text", &image.gameObject()).AddComponent<Text>();
        auto& placeholder = GameObject::Create("Placeholder", &image.gameObject()).AddComponent<Text>();
        placeholder.SetText("Type here");
        field.textComponent = &label;
        field.placeholder = &placeholder;
        return field;
    }
    // Names no field: the text goes to whichever one has focus, so a test has to focus its field
    // first.
    static void Type(const std::string& text) { EventSystem::TextInput(text); }
    static void Key(KeyCode key) { EventSystem::KeyDown(key); }
};

TEST_F(InputFieldTest, EndOfEditComesBeforeTheClickOfAnotherButton) {
    auto& field = Field(0, 200);
    std::vector<std::string> events;
    field.onValueChanged.AddListener([&](const std::string& t) { events.push_back("changed:" + t); });
    field.onEndEdit.AddListener([&](const std::string& t) { events.push_back("end:" + t); });
    field.onDeselect.AddListener([&](const std::string& t) { events.push_back("deselect:" + t); });
    auto& button = ImageAt("Confirm", nullptr, 0, 0, 100, 50).gameObject().AddComponent<Button>();
    button.onClick.AddListener([&] { events.push_back("confirm:" + field.text()); });

    Tap(50, 220);
    EXPECT_TRUE(field.isFocused());
    Type("ab");
    Type("c");
    // One tap both takes the focus from the field and clicks the button. The expected order means
    // that a click handler already sees the finished text and that onEndEdit has run by then.
    Tap(50, 25);
    EXPECT_EQ(events, (std::vector<std::string>{"changed:ab", "changed:abc", "end:abc", "deselect:abc", "confirm:abc"}));
    EXPECT_FALSE(field.isFocused());
    EXPECT_EQ(field.textComponent->text(), "abc");
    EXPECT_FALSE(field.placeholder->Enabled());
}

TEST_F(InputFieldTest, CharacterLimitCountsCharactersNotBytes) {
    auto& field = Field(0, 200);
    field.characterLimit = 3;
    field.ActivateInputField();
    // Each of these syllables takes three bytes in UTF-8. Two and then two more make four
    // characters, so the limit of 3 drops only the last one; a limit in bytes would have stopped
    // after the first syllable.
    Type("가나");
    Type("다라");
    EXPECT_EQ(field.text(), "가나다");
    // Backspace has to remove all three bytes of the last syllable, or the text would end in a
    // broken sequence.
    Key(KeyCode::Backspace);
    EXPECT_EQ(field.text(), "가나");
    // The limit holds for text set from code as well as for typed text.
    field.SetText("abcdef");
    EXPECT_EQ(field.text(), "abc");
    EXPECT_EQ(InputField::CharacterCount("가a"), 2u);
}

TEST_F(InputFieldTest, ReturnEndsTheEditWithDoneAndSubmits) {
    auto& field = Field(0, 200);
    std::vector<std::string> events;
    field.onKeyboardStatusChanged.AddListener([&](InputField::KeyboardStatus s) {
        // Any further status is recorded as "other", so an unexpected one makes the list
        // comparison fail instead of passing unseen.
        events.push_back(s == InputField::KeyboardStatus::Done ? "done" : s == InputField::KeyboardStatus::Visible ? "visible" : "other");
    });
    field.onEndEdit.AddListener([&](const std::string& t) { events.push_back("end:" + t); });
    field.onSubmit.AddListener([&](const std::string& t) { events.push_back("submit:" + t); });
    field.ActivateInputField();
    Type("010");
    Key(KeyCode::Return);
    EXPECT_EQ(events, (std::vector<std::string>{"visible", "done", "end:010", "submit:010"}));
    Type("x");
    EXPECT_EQ(field.text(), "010") << "typing needs focus";
}

TEST_F(InputFieldTest, DisabledFieldTakesNoFocus) {
    auto& field = Field(0, 200);
    field.SetInteractable(false);
    Tap(50, 220);
    EXPECT_FALSE(field.isFocused());
}

TEST_F(InputFieldTest, ToggleGroupKeepsOneOnAndSliderFollowsThePointer) {
    auto& groupGo = Element("Group", nullptr, 0, 0, 1, 1);
    auto& group = groupGo.AddComponent<ToggleGroup>();
    auto& a = ImageAt("A", nullptr, 0, 100, 50, 50).gameObject().AddComponent<Toggle>();
    auto& b = ImageAt("B", nullptr, 100, 100, 50, 50).gameObject().AddComponent<Toggle>();
    a.SetGroup(&group);
    b.SetGroup(&group);
    // Turned on before the listener is added to b, so bChanges holds only what the taps cause.
    a.SetIsOn(true);
    std::vector<bool> bChanges;
    b.onValueChanged.AddListener([&](bool on) { bChanges.push_back(on); });
    Tap(125, 125);
    EXPECT_TRUE(b.isOn());
    EXPECT_FALSE(a.isOn());
    Tap(125, 125);
    EXPECT_TRUE(b.isOn()) << "the last one on stays on";
    // A single entry: the second tap neither turns b off nor raises another event.
    EXPECT_EQ(bChanges, std::vector<bool>{true});

    auto& sliderGo = ImageAt("Slider", nullptr, 0, 0, 200, 20).gameObject();
    auto& slider = sliderGo.AddComponent<Slider>();
    slider.minValue = 0;
    slider.maxValue = 10;
    slider.wholeNumbers = true;
    std::vector<float> values;
    slider.onValueChanged.AddListener([&](float v) { values.push_back(v); });
    // The slider is 200 wide for values 0 to 10. x = 50 gives 2.5, which becomes 3, and x = 150
    // gives 7.5, which becomes 8. x = 400 lies past the end and is held at 10, and the release
    // there adds no event because the value stays the same.
    Down(50, 10);
    Move(150, 10);
    Move(400, 10);
    Up(400, 10);
    EXPECT_EQ(values, (std::vector<float>{3, 8, 10}));
    EXPECT_FLOAT_EQ(slider.normalizedValue(), 1);
}

TEST_F(InputFieldTest, AToggleDestroyedBeforeItEverWokeLeavesItsGroup) {
    auto& group = Element("Group", nullptr, 0, 0, 1, 1).AddComponent<ToggleGroup>();
    auto& live = ImageAt("Live", nullptr, 0, 100, 50, 50).gameObject().AddComponent<Toggle>();
    live.SetGroup(&group);
    auto& sleeperGo = Element("Sleeper", nullptr, 100, 100, 50, 50);
    // Has to come before AddComponent: on an active object the toggle would wake at once and the
    // case under test would not arise.
    sleeperGo.SetActive(false);
    auto& sleeper = sleeperGo.AddComponent<Toggle>();
    // The sleeper is on when it joins, so a group that still counted it after the destroy would
    // report a toggle as on.
    sleeper.SetIsOnWithoutNotify(true);
    sleeper.SetGroup(&group);
    Destroy(sleeperGo);
    Engine::Tick(0.01);  // freed without ever waking
    EXPECT_FALSE(group.AnyTogglesOn());
    live.SetIsOn(true);  // tells the group, which must not reach the freed toggle
    EXPECT_TRUE(live.isOn());
    EXPECT_TRUE(group.AnyTogglesOn());
}

}  // namespace
}  // namespace engine::testing
