/*
 * Tests what a scene change keeps, what it destroys and when. A scene is a name with a builder
 * function; LoadScene only notes the request, and the next Engine::Tick unloads the old objects,
 * runs the builder and reports the name to the listeners. Tracker writes down the name of each
 * object that is destroyed, and handles show which objects are still there.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.hpp"
#include "engine/GameObject.hpp"
#include "engine/Log.hpp"
#include "engine/Scene.hpp"
#include "EngineTestFixture.hpp"

namespace {

using engine::Engine;
using engine::GameObject;
using engine::Handle;
using engine::SceneManager;

class Tracker : public engine::Component {
public:
    explicit Tracker(std::vector<std::string>& destroyed) : destroyed_(destroyed) {}

protected:
    // The name is read inside OnDestroy, so the object has to be intact while its components are
    // torn down.
    void OnDestroy() override { destroyed_.push_back(gameObject().Name()); }

private:
    std::vector<std::string>& destroyed_;
};

class SceneTest : public enginetest::EngineTest {
protected:
    std::vector<std::string> destroyed;
    std::vector<std::string> loaded;
};

TEST_F(SceneTest, ALoadKeepsSurvivingObjectsAndDestroysTheRestAtTheNextLoadPoint) {
    SceneManager::Register("LoginScene", [&] { GameObject::Create("login ui").AddComponent<Tracker>(destroyed); });
    auto sub = SceneManager::OnSceneLoaded().Add([&](const std::string& name) { loaded.push_back(name); });

    auto& keeper = GameObject::Create("(singleton) SceneController");
    auto& keptChild = GameObject::Create("child", &keeper);
    keptChild.AddComponent<Tracker>(destroyed);
    // The call is made on the child, yet keeper above it is checked for survival below.
    engine::DontDestroyOnLoad(keptChild);  // marks the whole hierarchy from its root
    auto& doomed = GameObject::Create("splash ui");
    doomed.AddComponent<Tracker>(destroyed);
    Handle<GameObject> keeperHandle = &keeper, doomedHandle = &doomed;

    EXPECT_TRUE(SceneManager::LoadScene("LoginScene"));
    EXPECT_TRUE(doomedHandle) << "the load waits for the load point";
    EXPECT_TRUE(loaded.empty());

    Engine::Tick();
    EXPECT_TRUE(keeperHandle);
    EXPECT_TRUE(keeper.SurvivesLoads());
    EXPECT_FALSE(doomedHandle);
    // Only the splash object is listed: the tracker under the keeper was not destroyed, and
    // neither was the new login object.
    EXPECT_EQ(destroyed, (std::vector<std::string>{"splash ui"}));
    EXPECT_EQ(loaded, (std::vector<std::string>{"LoginScene"}));
    EXPECT_EQ(SceneManager::ActiveSceneName(), "LoginScene");
    ASSERT_NE(engine::FindFirstObjectOfType<Tracker>(), nullptr);

    // Loading the scene that is already active is a full reload: the old login object is destroyed
    // and the builder makes a new one.
    SceneManager::LoadScene("LoginScene");
    Engine::Tick();
    EXPECT_EQ(destroyed, (std::vector<std::string>{"splash ui", "login ui"}));
    EXPECT_EQ(engine::CountObjectsOfType<Tracker>(), 2u) << "the survivor and the new login ui";
}

TEST_F(SceneTest, AnObjectMovedUnderASurvivorSurvivesWithIt) {
    SceneManager::Register("PlayScene", [] {});
    auto& keeper = GameObject::Create("keeper");
    engine::DontDestroyOnLoad(keeper);
    auto& moved = GameObject::Create("moved");
    // The object itself was not marked; it survives because it sits under a marked root when the
    // load happens, even though it joined after the marking.
    moved.SetParent(&keeper);
    Handle<GameObject> h = &moved;
    SceneManager::LoadScene("PlayScene");
    Engine::Tick();
    EXPECT_TRUE(h);
}

TEST_F(SceneTest, AnUnknownSceneIsLoggedAndNothingIsUnloaded) {
    engine::LogCapture capture;
    Handle<GameObject> h = &GameObject::Create("stays");
    EXPECT_FALSE(SceneManager::LoadScene("NoScene"));
    // A frame is run to show that the refused request left nothing pending that would unload
    // objects later.
    Engine::Tick();
    EXPECT_TRUE(h);
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "NoScene"));
}

// Makes an object when it is destroyed.
class Spawner : public engine::Component {
public:
    // Points at a handle owned by the test and must be set before the component is destroyed, as
    // OnDestroy writes through it without a check.
    Handle<GameObject>* made = nullptr;

protected:
    void OnDestroy() override { *made = &GameObject::Create("made during the unload"); }
};

TEST_F(SceneTest, AnObjectMadeInAnOnDestroyDuringAnUnloadGoesWithTheUnloadedScene) {
    engine::LogCapture capture;
    Handle<GameObject> made;
    // made is captured by reference because the builder runs later, inside Tick.
    SceneManager::Register("First", [&] { GameObject::Create("spawner").AddComponent<Spawner>().made = &made; });
    SceneManager::Register("Second", [&] { GameObject::Create("second"); });
    SceneManager::LoadScene("First");
    Engine::Tick();
    // Unloading First destroys the spawner, whose OnDestroy creates another object in the middle
    // of the unload. That object must be swept away too, before Second is built.
    SceneManager::LoadScene("Second");
    Engine::Tick();
    EXPECT_FALSE(made) << "it does not land in the next scene";
    // A handle that was never assigned would be empty as well, so the warning with the object's
    // name is what proves that the object existed.
    bool warned = false;
    for (const auto& line : capture.Lines()) {
        warned = warned || line.text.find("made during the unload") != std::string::npos;
    }
    EXPECT_TRUE(warned);
}

}  // namespace
