/*
 * Builds single widgets in code under the view root and checks their timing, layout, selection and
 * animation. Components get their references by hand, and then a tick lets them start, so the
 * wiring has to be complete before that tick. Animated widgets are stopped half-way to see whether
 * a new animation replaces the running one. The tab test works in a data folder of its own,
 * because its result depends on there being no saved state.
 */
#include "UiFrameworkTest.hpp"

#include <unistd.h>

#include <filesystem>

#include "engine/DataFolder.hpp"
#include "engine/ui/UiTweens.hpp"
#include "ui/tween/SequenceInfo.hpp"
#include "ui/tween/UIAnim_CommonButton.hpp"
#include "ui/widgets/ExtendedButtonAnimation.hpp"
#include "ui/widgets/LayoutWidgets.hpp"
#include "ui/widgets/PageGroup.hpp"
#include "ui/widgets/SelectableList.hpp"
#include "ui/widgets/TabView.hpp"
#include "ui/widgets/TextInputs.hpp"

namespace uitest {
namespace {

class WidgetTest : public UiFrameworkTest {
protected:
    // Without a parent the object goes under the view root. It gets its RectTransform here, so
    // tests can fetch that component without a null check.
    engine::GameObject& Object(const std::string& name, engine::GameObject* parent = nullptr) {
        auto& go = engine::GameObject::Create(name, parent != nullptr ? parent : ui.controller->ViewRoot());
        go.AddComponent<engine::RectTransform>();
        return go;
    }
};

TEST_F(WidgetTest, TheTypewriterWritesACharacterEvery50MsAndSkipShowsItAll) {
    auto& go = Object("writer");
    go.AddComponent<engine::Text>();
    auto& writer = go.AddComponent<AutoTextWriter>();
    // The first character is written inside the call, before any frame. "b" follows on the third
    // frame and "c" on the sixth, which is what 0.12 s reaches.
    writer.SetText("abcd");
    EXPECT_TRUE(writer.isWriting);
    EXPECT_EQ(writer.text->text(), "a");
    // With 20 ms frames each 50 ms wait ends on the third frame.
    Frames(0.12);
    EXPECT_EQ(writer.text->text(), "abc");
    writer.Skip();
    EXPECT_FALSE(writer.isWriting);
    EXPECT_EQ(writer.text->text(), "abcd");
    // Starts a new text right after the skip. Were the first writing still alive, its letters
    // would turn up among these.
    writer.SetText("xy");
    Frames(0.2);
    EXPECT_EQ(writer.text->text(), "xy") << "only the newest writing appends";
    EXPECT_FALSE(writer.isWriting);
    // An empty text must end the writing as well, and not leave isWriting set.
    writer.SetText("");
    Frames(0.06);
    EXPECT_EQ(writer.text->text(), "");
    EXPECT_FALSE(writer.isWriting);
}

TEST_F(WidgetTest, SizesOfTheIllustrationAndOfGridCells) {
    // Both results are twice as high as wide (2592 / 1296 and 2160 / 1080), although the two
    // inputs have different proportions of about 2.22 and 1.33.
    auto portrait = Zelk::IllustFitter::SizeFor(1080, 2400);
    EXPECT_FLOAT_EQ(portrait.y, 2592);
    EXPECT_FLOAT_EQ(portrait.x, 1296);
    auto tablet = Zelk::IllustFitter::SizeFor(1536, 2048);
    EXPECT_FLOAT_EQ(tablet.y, 2160);
    EXPECT_FLOAT_EQ(tablet.x, 1080);

    auto& go = Object("grid");
    go.GetComponent<engine::RectTransform>()->sizeDelta = engine::Vector2(1000, 400);
    auto& grid = go.AddComponent<engine::GridLayoutGroup>();
    grid.padding.left = 20;
    grid.padding.right = 20;
    grid.spacing = engine::Vector2(10, 10);
    auto& fit = go.AddComponent<Zelk::Common::UI::AutoExpandGridLayout>();
    engine::Engine::Tick(0.02);
    // Three columns share what padding and gaps leave over: 1000 - 20 - 20 - 2 * 10 = 940, and 940
    // / 3 = 313.333. The cell size is set during the tick above.
    EXPECT_NEAR(grid.cellSize.x, 313.333f, 0.01f);
    EXPECT_EQ(grid.constraint, engine::GridLayoutGroup::Constraint::FixedColumnCount);
    (void)fit;
}

class RecordingCell : public SelectableCellView {
public:
    // Uses the log pointer unchecked, so log must be set before anything can call this.
    void OnSelected(bool selected) override { log->push_back(name + (selected ? "+" : "-")); }
    std::vector<std::string>* log = nullptr;
    std::string name;
};

TEST_F(WidgetTest, SelectingAnotherEntryDeselectsThePreviousOneFirst) {
    auto& go = Object("list");
    auto& list = go.AddComponent<SelectableList>();
    std::vector<std::string> log;
    std::vector<RecordingCell*> views;
    for (const char* name : {"A", "B"}) {
        auto data = std::make_shared<SelectableCellData>();
        data->list = &list;
        list.datas.push_back(data);
        auto& view = Object(name, &go).AddComponent<RecordingCell>();
        // Log and name come before SetData, because SetData reports the current selection through
        // OnSelected at once.
        view.log = &log;
        view.name = name;
        view.SetData(data);
        views.push_back(&view);
    }
    // Drops the entries that the SetData calls above have made.
    log.clear();
    list.Select(list.datas[0]);
    list.Select(list.datas[1]);
    // The old entry is told before the new one, so there is no moment at which two views show as
    // selected.
    EXPECT_EQ(log, (std::vector<std::string>{"A+", "A-", "B+"}));
    list.Select(list.datas[1]);
    EXPECT_EQ(log.size(), 3u) << "the selected entry again does nothing";
    // A recycled view shows the state of the data it now shows.
    views[0]->SetData(list.datas[1]);
    // The view named A now shows the second entry, which is selected, so it reports "A+". The
    // state belongs to the data and not to the view.
    EXPECT_EQ(log.back(), "A+");
}

TEST_F(WidgetTest, PagesStartOnTheFirstAndFollowClicks) {
    auto& go = Object("pages");
    auto& group = go.AddComponent<Zelk::PageGroup>();
    for (int i = 0; i < 3; ++i) {
        auto& page = Object("pages" + std::to_string(i), &go);
        // The order matters: child 0 is the "on" picture and child 1 the "off" picture, and the
        // checks below reach them by index.
        Object("on", &page);
        Object("off", &page);
        page.AddComponent<engine::Image>();
        group.pages.push_back(&page.AddComponent<Zelk::ExtendedButton>());
    }
    // The group picks its first page during this tick, so the pages have to be in the list by
    // then.
    engine::Engine::Tick(0.02);
    auto selected = [&](int i) { return group.pages[static_cast<size_t>(i)]->gameObject().Child(0)->ActiveSelf(); };
    EXPECT_TRUE(selected(0));
    EXPECT_FALSE(selected(1));
    EXPECT_FALSE(selected(2));
    group.pages[2]->Press();
    EXPECT_FALSE(selected(0));
    EXPECT_TRUE(selected(2));
    EXPECT_FALSE(group.pages[2]->gameObject().Child(1)->ActiveSelf());
}

TEST_F(WidgetTest, TheFirstUseOfTabsOpensTabZeroAndRecordsTheOthersClosed) {
    namespace fs = std::filesystem;
    // Separate from the fixture's folder, and emptied first, so that the view finds no saved tab
    // states and takes the path of a first use.
    const auto folder = fs::temp_directory_path() / ("zelk-tabs-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    engine::DataFolder::SetForTests(folder);
    Zelk::Common::Manager::DataManager::ResetForTests();
    {
        auto& go = Object("tabs");
        auto& view = go.AddComponent<Zelk::TabView>();
        for (int i = 0; i < 2; ++i) {
            auto& tab = Object("tabObjects" + std::to_string(i), &go);
            auto& image = tab.AddComponent<engine::Image>();
            auto& object = tab.AddComponent<Zelk::TabObject>();
            object.button = &tab.AddComponent<engine::Button>();
            object.activeImage = &image;
            // Tab and content belong together by their position in the two lists, so both are
            // filled in the same pass.
            view.tabObjects.push_back(&object);
            auto& content = Object("contents" + std::to_string(i), &go);
            auto& anim = content.AddComponent<Zelk::UIAnim_TabContents>();
            anim.canvasGroup = &content.AddComponent<engine::CanvasGroup>();
            view.contents.push_back(&anim);
        }
        engine::Engine::Tick(0.02);
        // Time for the intro of the first tab to end before the states are read.
        Frames(0.3);
        const auto& tabs = Zelk::Common::Manager::DataManager::Instance()->TabActiveDatas();
        EXPECT_TRUE(tabs.at(0));
        EXPECT_FALSE(tabs.at(1));
        EXPECT_TRUE(view.contents[0]->gameObject().ActiveSelf());
        EXPECT_FALSE(view.contents[1]->gameObject().ActiveSelf());
        // Clicking the open tab closes it; its content hides once the outro ends.
        view.tabObjects[0]->button->Press();
        // Still active right after the click, since the closing animation has only begun.
        EXPECT_TRUE(view.contents[0]->gameObject().ActiveSelf());
        Frames(0.2);
        EXPECT_FALSE(view.contents[0]->gameObject().ActiveSelf());
        // The view has to be gone before the data manager and the folder it works with are taken
        // away.
        engine::Destroy(go);
        engine::Engine::Tick(0.02);
        // Changes a tab state once the view is destroyed. No check follows; the call has to get
        // through without the view.
        Zelk::Common::Manager::DataManager::Instance()->SetTabActiveData(1);
    }
    Zelk::Common::Manager::DataManager::ResetForTests();
    // The fixture's TearDown still removes its own folder afterwards, because it keeps that path
    // in dataFolder_.
    engine::DataFolder::Reset();
    fs::remove_all(folder);
}

TEST_F(WidgetTest, ARepeatedIntroRestartsInsteadOfStacking) {
    auto& go = Object("banner");
    auto& banner = go.AddComponent<Zelk::UIAnim_WarningMessage>();
    banner.canvasGroup = &go.AddComponent<engine::CanvasGroup>();
    banner.canvasGroup->alpha = 0;
    engine::Engine::Tick(0.02);
    auto first = banner.WarningMessageAnim_Intro();
    Frames(0.1);
    auto second = banner.WarningMessageAnim_Intro();
    // The second intro starts 0.1 s into the first, which takes 0.33 s. The first must be ended
    // there, or two animations would write the same alpha and scale.
    EXPECT_FALSE(first.IsActive());
    EXPECT_NEAR(second.Duration(), 0.33, 1e-6);
    Frames(0.4);
    EXPECT_FLOAT_EQ(banner.canvasGroup->alpha, 1);
    EXPECT_FLOAT_EQ(go.GetComponent<engine::RectTransform>()->localScale.x, 1);
    // The animation sets z to 0 along with x and y, so the scale it ends on is not (1, 1, 1).
    EXPECT_FLOAT_EQ(go.GetComponent<engine::RectTransform>()->localScale.z, 0);
    auto outro = banner.WarningMessageAnim_Outro();
    EXPECT_NEAR(outro.Duration(), 0.2, 1e-6);
    Frames(0.3);
    EXPECT_FLOAT_EQ(banner.canvasGroup->alpha, 0);
    EXPECT_FLOAT_EQ(go.GetComponent<engine::RectTransform>()->localScale.x, 0.85f);
}

TEST_F(WidgetTest, APressedButtonShrinksItsTargetsAndGrowsThemBackOnRelease) {
    auto& go = Object("button");
    go.GetComponent<engine::RectTransform>()->sizeDelta = engine::Vector2(200, 100);
    go.AddComponent<engine::Image>();
    go.AddComponent<Zelk::ExtendedButton>();
    auto& anim = go.AddComponent<Zelk::UIAnim_CommonButton>();
    // GetComponent gives a pointer; the index 0 and the address operator around it lead back to
    // that same pointer.
    for (int i = 0; i < 3; ++i) anim.targets.push_back(&Object("targets" + std::to_string(i), &go).GetComponent<engine::RectTransform>()[0]);
    engine::Engine::Tick(0.02);
    engine::EventSystem::PointerDown(kScreenW / 2.0f, kScreenH / 2.0f);
    // Releases after 0.1 s, and all three targets must still come back to exactly 1. The second
    // press is held for 0.3 s, long enough to reach the full shrink of 0.8.
    Frames(0.1);
    engine::EventSystem::PointerUp(kScreenW / 2.0f, kScreenH / 2.0f);
    Frames(0.3);
    for (auto& t : anim.targets) EXPECT_FLOAT_EQ(t->localScale.x, 1.0f);
    engine::EventSystem::PointerDown(kScreenW / 2.0f, kScreenH / 2.0f);
    Frames(0.3);
    for (auto& t : anim.targets) EXPECT_FLOAT_EQ(t->localScale.x, 0.8f);
    engine::EventSystem::PointerUp(kScreenW / 2.0f, kScreenH / 2.0f);
    auto kind = Zelk::ExtendedButtonAnimation::GetAnimationType(Zelk::UIAnimationButton::UIAnim_CommonButton);
    ASSERT_TRUE(kind.has_value());
    EXPECT_EQ(kind->type, std::type_index(typeid(Zelk::UIAnim_CommonButton)));
    // None has no animation component, so the lookup gives an empty optional and callers must test
    // it before use.
    EXPECT_FALSE(Zelk::ExtendedButtonAnimation::GetAnimationType(Zelk::UIAnimationButton::None).has_value());
}

TEST_F(WidgetTest, TheKeyboardsDoneKeySubmitsAndTypeZeroOpensNothing) {
    auto& go = Object("field");
    go.AddComponent<engine::Image>();
    auto& field = go.AddComponent<SubmitInputField>();
    int submits = 0;
    field.onSubmit.AddListener([&] { ++submits; });
    // The status event is raised directly, without a real keyboard. Done submits and Canceled does
    // not, which leaves the count at 1.
    field.onKeyboardStatusChanged.Invoke(engine::InputField::KeyboardStatus::Done);
    field.onKeyboardStatusChanged.Invoke(engine::InputField::KeyboardStatus::Canceled);
    EXPECT_EQ(submits, 1);

    auto& open = Object("interactive");
    auto& interactive = open.AddComponent<InteractiveUI>();
    // The type has not been set yet, and with that starting value nothing may be opened.
    interactive.Interactive();
    Frames(0.1);
    EXPECT_TRUE(ui.controller->UIList().empty());
    interactive.uiType = UIType::QuestPopup;
    interactive.Interactive();
    // Interactive gives no task to wait for here, so the test lets 0.5 s pass, more than the 0.2 s
    // fade.
    Frames(0.5);
    EXPECT_EQ(ui.controller->UIList().size(), 1u);
}

}  // namespace
}  // namespace uitest
