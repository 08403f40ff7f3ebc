/*
 * Gives the UI tests a fresh scene for each test and the means to move it forward. SetUp resets
 * the engine's static state, points resources and user data at test folders, registers templates
 * and builds the UI root; TearDown undoes this. Time passes in 20 ms ticks, which Run spends until
 * a task is done and Frames spends by the clock. RecordingScreen writes its hooks into a static
 * journal that tests read and clear, so the order of calls can be compared across several screens.
 */
#pragma once
// A scene with the UI framework's canvas, stack controller and system overlay on a
// 1280 x 720 screen, the packaged terms and the framework's templates, plus a recording screen
// registered under a few screen types.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include <filesystem>

#include "engine/DataFolder.hpp"
#include "engine/Engine.hpp"
#include "engine/Log.hpp"
#include "engine/MainThread.hpp"
#include "engine/Resources.hpp"
#include "engine/localization/Localization.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/EventSystem.hpp"
#include "foundation/DataNotificationManager.hpp"
#include "foundation/userdata/DataManager.hpp"
#include "network/records/common/EmptyResponseData.hpp"
#include "network/records/common/StringResponseData.hpp"
#include "ui/base/PopupBase.hpp"
#include "ui/controller/UIController.hpp"
#include "ui/extension/UIExtension.hpp"
#include "ui/system/Snackbar.hpp"
#include "ui/templates/UIRoot.hpp"
#include "ui/templates/UITemplates.hpp"

namespace uitest {

using Zelk::Common::Controller::UIController;
using Zelk::Common::Data::PopupData;
using Zelk::Common::Data::UIData;
using Zelk::Common::Data::UIType;
using Zelk::Common::Extension::UIExtension;
using Zelk::Common::UI::UIBase;

// Every hook it runs, as "<type>.<hook>", in one journal shared by all its instances.
class RecordingScreen : public Zelk::Common::UI::PopupBase {
public:
    // A static inside the function, so the header can be included by several test files that then
    // share one journal. It is returned by reference for tests to clear.
    static std::vector<std::string>& Journal() {
        static std::vector<std::string> journal;
        return journal;
    }
    static bool& ThrowInInitialize() {
        static bool value = false;
        return value;
    }

    // Noted before the base runs and before the screen has its UIData, so the entry reads
    // "?.OnCreate".
    engine::Task<void> OnCreate() override {
        Note("OnCreate");
        co_await PopupBase::OnCreate();
    }
    // Unlike the other hooks this one waits for the base first, so the entry means that the base
    // part is finished. The throw comes after the entry, which means a failing Initialize is in
    // the journal too.
    engine::Task<void> Initialize(UIDataPtr data) override {
        auto base = PopupBase::Initialize(data);
        co_await base;
        Note("Initialize");
        if (ThrowInInitialize()) throw std::runtime_error("Initialize failed on purpose");
    }
    engine::Task<void> OnBeginOpen() override { return Hook("OnBeginOpen", PopupBase::OnBeginOpen()); }
    engine::Task<void> OnEndOpen() override { return Hook("OnEndOpen", PopupBase::OnEndOpen()); }
    engine::Task<void> OnBeginClose() override { return Hook("OnBeginClose", PopupBase::OnBeginClose()); }
    engine::Task<void> OnEndClose() override { return Hook("OnEndClose", PopupBase::OnEndClose()); }
    engine::Task<void> OnBeginReturn() override { return Hook("OnBeginReturn", PopupBase::OnBeginReturn()); }
    engine::Task<void> OnEndReturn() override { return Hook("OnEndReturn", PopupBase::OnEndReturn()); }

private:
    std::string Name() const { return UIData ? std::string(Zelk::Common::Data::UITypeName(UIData->UIType)) : "?"; }
    void Note(const std::string& hook) { Journal().push_back(Name() + "." + hook); }
    // The base hook is called as an argument, so that call is made before the entry is written.
    // The entry marks the start of the hook; the returned task tells when the base has ended.
    engine::Task<void> Hook(const std::string& hook, engine::Task<void> base) {
        Note(hook);
        return base;
    }
};

class UiFrameworkTest : public ::testing::Test {
protected:
    static constexpr int kScreenW = 1280;
    static constexpr int kScreenH = 720;

    void SetUp() override {
        // Engine, event system, snackbar and data manager keep static state, so leftovers of an
        // earlier test have to go before anything is built.
        engine::Engine::ResetForTests();
        engine::EventSystem::Reset();
        engine::Resources::SetRoot(ZELK_RESOURCE_DIR);
        // User data (tab states, options) goes to a folder of the test's own.
        dataFolder_ = std::filesystem::temp_directory_path() / ("zelk-ui-" + std::to_string(::getpid()));
        // The folder name holds the process id, which keeps test programs that run at the same
        // time apart. An existing folder is no error here.
        std::filesystem::create_directories(dataFolder_);
        engine::DataFolder::SetForTests(dataFolder_);
        // Reset after the folder is set, so that a data manager made from here on works in the
        // test's folder.
        Zelk::Common::Manager::DataManager::ResetForTests();
        engine::Localization::ResetToPackaged();
        engine::Canvas::SetScreenSize(kScreenW, kScreenH);
        Zelk::Snackbar::ResetForTests();
        RecordingScreen::Journal().clear();
        RecordingScreen::ThrowInInitialize() = false;
        Zelk::Common::UI::Templates::RegisterUITemplates();
        // These paths must match what PrefabPath builds from the record class and the type name. A
        // test that opens a further type as a RecordingScreen has to add its path here.
        for (const char* path : {"Prefabs/UI/Popup/QuestPopup", "Prefabs/UI/Popup/SkillPopup", "Prefabs/UI/Popup/SocialPopup",
                                 "Prefabs/UI/View/GetItemUI", "Prefabs/UI/View/GameResultUI", "Prefabs/UI/Popup/JunkShopPopup"}) {
            engine::Resources::RegisterTemplate(path, [](engine::GameObject& root) {
                root.AddComponent<engine::RectTransform>();
                root.AddComponent<RecordingScreen>();
            });
        }
        // Comes after the templates are registered, and the animation sets are replaced before the
        // first tick.
        ui = Zelk::Common::UI::Templates::BuildUIRoot();
        // One short fade for every screen, so tests can see a screen mid-animation.
        ui.controller->UIAnimationSet.emplace();
        Zelk::Common::DataSet::UIAnimationInfo fade;
        fade.animationType = Zelk::Common::DataSet::UIAnimationInfo::UIAnimationType::FadeIn;
        // 0.2 s are 10 frames of 20 ms. Tests that stop after 5 or 6 ticks rely on this, so a
        // shorter fade would break them.
        fade.executionTime = 0.2f;
        ui.controller->UIAnimationSet->commonSet = {fade};
        ui.controller->UIAnimationSet->fullscreenSet = {fade};
        engine::Engine::Tick(0.02);
    }
    void TearDown() override {
        // The scene goes first, while the resources, the data manager and the folder still exist;
        // the folder is deleted last.
        engine::Engine::ResetForTests();
        engine::EventSystem::Reset();
        engine::Resources::ResetForTests();
        Zelk::Snackbar::ResetForTests();
        Zelk::Common::Manager::DataManager::ResetForTests();
        engine::DataFolder::Reset();
        std::filesystem::remove_all(dataFolder_);
    }
    // Every template the framework registers: screens, overlays and widgets.
    static std::vector<std::string> AllTemplatePaths() {
        auto paths = Zelk::Common::UI::Templates::UITemplatePaths();
        for (auto& p : Zelk::Common::UI::Templates::WidgetTemplatePaths()) paths.push_back(p);
        return paths;
    }

    // Frames of 20 ms until the task is done (fails the test after 10 s of frames).
    template <class T>
    static void Run(const engine::Task<T>& task, int maxFrames = 500) {
        // A task that is already done costs no frame. A faulted task counts as completed too, so
        // callers check for success themselves.
        for (int i = 0; i < maxFrames && !task.IsCompleted(); ++i) engine::Engine::Tick(0.02);
        // ASSERT_TRUE leaves this helper but not the test that called it, so the caller goes on
        // even after a timeout.
        ASSERT_TRUE(task.IsCompleted()) << "the task did not finish";
    }
    static void Frames(double seconds) {
        // The small margin keeps rounding in the sum from adding a frame: 0.12 gives 6 ticks.
        // Times between two frames round up, so 0.03 gives 2, and 0 gives none.
        for (double t = 0; t < seconds - 1e-9; t += 0.02) engine::Engine::Tick(0.02);
    }
    template <class T = UIBase>
    engine::Handle<T> OpenPopup(UIType type) {
        auto task = UIExtension::OpenPopup<T>(type);
        Run(task);
        // A failed open becomes an empty handle and the exception is not rethrown; tests that care
        // about the failure use the task itself.
        return task.IsCompletedSuccessfully() ? task.Result() : engine::Handle<T>();
    }
    // Bottom of the stack first, top last.
    std::vector<UIType> StackTypes() {
        std::vector<UIType> types;
        for (auto& s : ui.controller->UIList()) types.push_back(s->UIData->UIType);
        return types;
    }
    // A tap at the centre of the object's rectangle, through the event system.
    static void Tap(engine::GameObject& object) {
        auto r = object.GetComponent<engine::RectTransform>()->WorldRectangle();
        const float x = r.x + r.w / 2;
        // The rectangle counts y from the bottom and the pointer from the top. A rectangle with y
        // 100 and height 40 has its centre at 120, which is the pointer position 720 - 120 = 600.
        const float y = static_cast<float>(kScreenH) - (r.y + r.h / 2);
        engine::EventSystem::PointerDown(x, y);
        engine::EventSystem::PointerUp(x, y);
    }

    // A tap near the top-left corner of the screen (beside any centred window).
    static void TapBeside() {
        engine::EventSystem::PointerDown(8, 8);
        engine::EventSystem::PointerUp(8, 8);
    }

    // Filled anew by SetUp; it gives access to the controller and the system overlay.
    Zelk::Common::UI::Templates::UIRoot ui;
    std::filesystem::path dataFolder_;
};

}  // namespace uitest
