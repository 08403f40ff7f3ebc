/*
 * Checks how component singletons find, cache and forget their instance, and how the persistent
 * kind makes one when none exists. Instance() searches the live objects when nothing is cached,
 * and the component's OnDestroy clears the cache again. The tests call Tick after Destroy and
 * LoadScene, so that the destroy hooks have run and the new scene is active before they ask again.
 * Log captures count the messages, which shows whether an access searched or used the cache.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/Engine.hpp"
#include "engine/GameObject.hpp"
#include "engine/Log.hpp"
#include "engine/Scene.hpp"
#include "foundation/util/PersistentSingleton.hpp"
#include "foundation/util/Singleton.hpp"

namespace sceneparts {

// Passing itself to the template gives the class its own instantiation, so its cached instance is
// separate from that of SoundPlayer.
class HudController : public Zelk::Common::Util::Singleton<HudController> {
public:
    int id = 0;
};

// A subclass with its own destroy handling calls the base's.
class SoundPlayer : public Zelk::Common::Util::Singleton<SoundPlayer> {
public:
    void OnDestroy() override {
        ++destroyed;
        // Without this call the cache would go on pointing at the destroyed component.
        Singleton<SoundPlayer>::OnDestroy();
    }
    // Static, so that it can still be read after the component is gone; the test has to zero it
    // itself.
    static inline int destroyed = 0;
};

// Adds nothing of its own; the test reads the class name back from the created object's name.
class SceneSwitcher : public Zelk::Common::Util::PersistentSingleton<SceneSwitcher> {};

}  // namespace sceneparts

namespace {

using sceneparts::HudController;
using sceneparts::SceneSwitcher;
using sceneparts::SoundPlayer;

// Matched against the logged text, so the double space before the dash has to stay.
constexpr const char* kSeveral =
    "[Singleton] Something went really wrong  - there should never be more than 1 singleton! Reopening the scene "
    "might fix it.";

class ComponentSingletonTest : public ::testing::Test {
protected:
    // The engine and the scene manager hold global state. It is reset before each test against
    // leftovers and again afterwards for the tests that follow.
    void SetUp() override { engine::Engine::ResetForTests(); engine::SceneManager::ResetForTests(); }
    void TearDown() override {
        engine::Engine::ResetForTests();
        engine::SceneManager::ResetForTests();
    }

    HudController& AddHud(int id) {
        auto& hud = engine::GameObject::Create("Hud" + std::to_string(id)).AddComponent<HudController>();
        hud.id = id;
        return hud;
    }
};

TEST_F(ComponentSingletonTest, NoneFoundWarnsOnEveryAccessAndCreatesNothing) {
    engine::LogCapture log;
    EXPECT_EQ(HudController::Instance(), nullptr);
    // A miss is not cached: the second access searches and warns again, hence the count of 2.
    EXPECT_EQ(HudController::Instance(), nullptr);
    EXPECT_EQ(log.Count("[Singleton] HudController is null"), 2u);
    EXPECT_EQ(engine::CountObjectsOfType<HudController>(), 0u);
}

TEST_F(ComponentSingletonTest, SeveralLogTheErrorPerMissAndTheFirstIsUsed) {
    HudController& first = AddHud(1);
    HudController& second = AddHud(2);
    // Capturing starts after both components exist, so only messages of the lookups are counted.
    engine::LogCapture log;
    EXPECT_EQ(HudController::Instance(), &first);
    EXPECT_EQ(HudController::Instance(), &first);  // cached: no second search, no second error
    EXPECT_EQ(log.Count(kSeveral), 1u);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, kSeveral));

    // Destroying the one that is not cached still clears the cache; the next access
    // searches again and finds the first one.
    engine::Destroy(second);
    engine::Engine::Tick();
    log.Clear();
    EXPECT_EQ(HudController::Instance(), &first);
    // One component is left, so the new search finds no duplicates and logs no error.
    EXPECT_EQ(log.Count(kSeveral), 0u);
}

TEST_F(ComponentSingletonTest, AfterTheCachedOneIsDestroyedTheNextIsFoundOrNothing) {
    HudController& first = AddHud(1);
    ASSERT_EQ(HudController::Instance(), &first);
    engine::Destroy(first.gameObject());
    engine::Engine::Tick();
    HudController& later = AddHud(3);
    // Had the cache survived the destroy, this would return a pointer to the dead component
    // instead of the new one.
    EXPECT_EQ(HudController::Instance(), &later);
    engine::Destroy(later.gameObject());
    engine::Engine::Tick();
    EXPECT_EQ(HudController::Instance(), nullptr);
}

TEST_F(ComponentSingletonTest, ASubclassDestroyHookStillClearsTheCache) {
    SoundPlayer::destroyed = 0;
    auto& player = engine::GameObject::Create("Sound").AddComponent<SoundPlayer>();
    ASSERT_EQ(SoundPlayer::Instance(), &player);
    engine::Destroy(player.gameObject());
    engine::Engine::Tick();
    EXPECT_EQ(SoundPlayer::destroyed, 1);
    EXPECT_EQ(SoundPlayer::Instance(), nullptr);
}

TEST_F(ComponentSingletonTest, PersistentOneIsCreatedOnceAndSurvivesSceneLoads) {
    engine::SceneManager::Register("A", [] {});
    engine::SceneManager::Register("B", [] {});
    // No such component exists yet, so this access creates an object for it, named after the class
    // and marked to outlive scene loads.
    SceneSwitcher* made = SceneSwitcher::Instance();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->gameObject().Name(), "(singleton) SceneSwitcher");
    EXPECT_TRUE(made->gameObject().SurvivesLoads());
    EXPECT_EQ(SceneSwitcher::Instance(), made);

    engine::SceneManager::LoadScene("B");
    engine::Engine::Tick();
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "B");
    EXPECT_EQ(SceneSwitcher::Instance(), made);
    // The load neither destroyed the instance nor led to a second one.
    EXPECT_EQ(engine::CountObjectsOfType<SceneSwitcher>(), 1u);
}

TEST_F(ComponentSingletonTest, APersistentOneFoundInASceneIsNotKeptAcrossLoads) {
    engine::SceneManager::Register("A", [] { engine::GameObject::Create("Placed").AddComponent<SceneSwitcher>(); });
    engine::SceneManager::Register("B", [] {});
    engine::SceneManager::LoadScene("A");
    engine::Engine::Tick();
    SceneSwitcher* placed = SceneSwitcher::Instance();
    ASSERT_NE(placed, nullptr);
    EXPECT_EQ(placed->gameObject().Name(), "Placed");
    // Surviving loads is a mark set on creation only. An instance that was found in a scene is
    // used as it is and goes away with that scene.
    EXPECT_FALSE(placed->gameObject().SurvivesLoads());

    engine::SceneManager::LoadScene("B");
    engine::Engine::Tick();
    SceneSwitcher* created = SceneSwitcher::Instance();
    ASSERT_NE(created, nullptr);
    // The name tells the two apart and not the address, since a new object may be given the memory
    // of the old one.
    EXPECT_EQ(created->gameObject().Name(), "(singleton) SceneSwitcher");
}

}  // namespace
