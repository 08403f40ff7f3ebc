#include <gtest/gtest.h>

#include "app/GameManager.hpp"
#include "app/SceneController.hpp"
#include "engine/Engine.hpp"
#include "engine/GameObject.hpp"
#include "engine/Scene.hpp"
#include "engine/localization/Localization.hpp"

namespace {

using Zelk::Common::Controller::SceneController;
using Zelk::Common::Data::SceneType;

class SceneControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Engine::ResetForTests();
        engine::SceneManager::ResetForTests();
        engine::Localization::Clear();
        engine::Localization::SetTable("ko", {});
        engine::Localization::SetTable("en", {});
        // Starting from "ko" makes a change to "en" by the application object visible.
        engine::Localization::SetCurrentLanguage("ko");
        for (const char* name : {"SplashScene", "LoginScene", "PlayScene"}) {
            // The name is captured by value because the builder runs long after this loop has
            // ended.
            engine::SceneManager::Register(name, [name] {
                loaded.push_back(name);
                // Every scene carries its own application object.
                engine::GameObject::Create("GameManager").AddComponent<Zelk::GameManager>();
            });
        }
        loaded.clear();
    }
    void TearDown() override {
        engine::Engine::ResetForTests();
        engine::SceneManager::ResetForTests();
        engine::Localization::ResetToPackaged();
    }
    // Static, so the registered builders can reach it without holding a pointer to the fixture;
    // SetUp empties it for each test.
    inline static std::vector<std::string> loaded;
};

TEST_F(SceneControllerTest, LoadsTheSceneNamedAfterTheTypeAndSurvivesLoads) {
    EXPECT_EQ(SceneController::SceneName(SceneType::Splash), "SplashScene");
    auto* scenes = SceneController::Instance();
    ASSERT_NE(scenes, nullptr);
    EXPECT_EQ(scenes->gameObject().Name(), "(singleton) SceneController");
    scenes->Load(SceneType::Play);
    // Before the tick the scene is only pending, though SceneData already describes it.
    EXPECT_EQ(engine::SceneManager::PendingSceneName(), "PlayScene");
    ASSERT_NE(scenes->SceneData(), nullptr);
    EXPECT_EQ(scenes->SceneData()->SceneType, SceneType::Play);
    engine::Engine::Tick(0.02);
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "PlayScene");
    scenes->Load(SceneType::Login);
    engine::Engine::Tick(0.02);
    EXPECT_EQ(loaded, (std::vector<std::string>{"PlayScene", "LoginScene"}));
    // The same pointer after two loads shows that the controller is not destroyed along with a
    // scene.
    EXPECT_EQ(SceneController::Instance(), scenes);
}

TEST_F(SceneControllerTest, TheFirstApplicationObjectStaysAndLaterCopiesRemoveThemselves) {
    SceneController::Instance()->Load(SceneType::Splash);
    engine::Engine::Tick(0.02);
    EXPECT_EQ(engine::Localization::CurrentLanguage(), "en");
    auto* first = engine::FindFirstObjectOfType<Zelk::GameManager>();
    ASSERT_NE(first, nullptr);
    // Works as a marker: a second GameManager that ran its full start-up would turn the language
    // back to "en", as the first one did.
    engine::Localization::SetCurrentLanguage("ko");
    SceneController::Instance()->Load(SceneType::Login);
    engine::Engine::Tick(0.02);
    // The first tick loads the scene and creates the copy; the second leaves time for its removal
    // to finish.
    engine::Engine::Tick(0.02);
    EXPECT_EQ(engine::CountObjectsOfType<Zelk::GameManager>(), 1u);
    EXPECT_EQ(engine::FindFirstObjectOfType<Zelk::GameManager>(), first);
    EXPECT_EQ(engine::Localization::CurrentLanguage(), "ko") << "the copy that removed itself set nothing";
}

}  // namespace
