/*
 * Gives each test a process-wide engine, settings, data store and data folder in a known state,
 * then a built UI root to put screens on. SetUp clears leftovers first, points the engine at the
 * resources and the private folder, and builds the UI last, because building needs the registered
 * templates. Tests then sign a player in and drive time by hand through Run and Frames. TearDown
 * clears the shared state again and deletes the folder.
 */
#pragma once
// A clean client for the social and settings screens: the packaged terms and resources, a data
// folder of the test's own, the UI framework's root and the screens' templates.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <unistd.h>

#include "engine/DataFolder.hpp"
#include "engine/Engine.hpp"
#include "engine/Resources.hpp"
#include "engine/SettingsStore.hpp"
#include "engine/localization/Localization.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/EventSystem.hpp"
#include "foundation/userdata/DataManager.hpp"
#include "login/session/SessionManager.hpp"
#include "ui/templates/UIRoot.hpp"
#include "ui/templates/UITemplates.hpp"

namespace socialtest {

class SocialScreensFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Engine::ResetForTests();
        engine::EventSystem::Reset();
        engine::Resources::SetRoot(ZELK_RESOURCE_DIR);
        // Process id and test name together keep parallel test processes, and the tests within
        // one, out of each other's folders.
        dataFolder_ = std::filesystem::temp_directory_path() /
                      ("zelk-social-" + std::to_string(::getpid()) + "-" +
                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A folder left by a crashed run with the same process id would otherwise leak its files
        // into this test.
        std::filesystem::remove_all(dataFolder_);
        std::filesystem::create_directories(dataFolder_);
        engine::DataFolder::SetForTests(dataFolder_);
        engine::SettingsStore::ResetForTests();
        Zelk::Common::Manager::DataManager::ResetForTests();
        engine::Localization::ResetToPackaged();
        engine::Canvas::SetScreenSize(1280, 720);
        Zelk::Common::UI::Templates::RegisterUITemplates();
        ui = Zelk::Common::UI::Templates::BuildUIRoot();
        engine::Engine::Tick(0.02);
    }
    void TearDown() override {
        engine::Engine::ResetForTests();
        engine::EventSystem::Reset();
        engine::Resources::ResetForTests();
        Zelk::Common::Manager::DataManager::ResetForTests();
        engine::DataFolder::Reset();
        engine::SettingsStore::ResetForTests();
        std::filesystem::remove_all(dataFolder_);
    }

    // A fresh session of the signed-in player `userId`.
    static std::shared_ptr<Zelk::Network::Data::ZelkLoginData> SignIn(int userId) {
        SessionManager::ResetForTests();
        auto login = std::make_shared<Zelk::Network::Data::ZelkLoginData>();
        login->id = userId;
        SessionManager::Instance()->SetSession(login);
        return login;
    }

    // Ticks until the task completes, at most 500 frames of 0.02 s, so 10 simulated seconds. A
    // failed ASSERT leaves Run but not the calling test, which goes on to its next line.
    template <class T>
    static void Run(const engine::Task<T>& task, int maxFrames = 500) {
        for (int i = 0; i < maxFrames && !task.IsCompleted(); ++i) engine::Engine::Tick(0.02);
        ASSERT_TRUE(task.IsCompleted()) << "the task did not finish";
    }
    static void Frames(int count) {
        for (int i = 0; i < count; ++i) engine::Engine::Tick(0.02);
    }

    Zelk::Common::UI::Templates::UIRoot ui;
    std::filesystem::path dataFolder_;
};

}  // namespace socialtest
