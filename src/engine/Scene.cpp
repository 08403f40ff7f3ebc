/*
 * Maps names to set-up functions and carries out scene changes in two steps. LoadScene records a
 * registered name as pending; RunLoadPoint later takes it, unloads the old scene, runs the set-up
 * and raises the loaded event. All of this state sits in one shared object without a lock.
 */
#include "engine/Scene.hpp"

#include <map>

#include "engine/Log.hpp"
#include "engine/World.hpp"

namespace engine {

namespace {

struct Scenes {
    std::map<std::string, std::function<void()>> setups;
    std::string active;
    std::string pending;
    Event<const std::string&> loaded;
};

Scenes& TheScenes() {
    static Scenes* scenes = new Scenes;
    return *scenes;
}

}  // namespace

void SceneManager::Register(const std::string& name, std::function<void()> setup) {
    TheScenes().setups[name] = std::move(setup);
}

bool SceneManager::IsRegistered(const std::string& name) { return TheScenes().setups.count(name) > 0; }

bool SceneManager::LoadScene(const std::string& name) {
    if (!IsRegistered(name)) {
        spdlog::error("Scene '{}' couldn't be loaded because it is not registered", name);
        return false;
    }
    TheScenes().pending = name;
    return true;
}

const std::string& SceneManager::ActiveSceneName() { return TheScenes().active; }
const std::string& SceneManager::PendingSceneName() { return TheScenes().pending; }
Event<const std::string&>& SceneManager::OnSceneLoaded() { return TheScenes().loaded; }

void SceneManager::RunLoadPoint() {
    auto& s = TheScenes();
    // A set-up or handler may call LoadScene itself; that scene loads in the next round. After
    // eight rounds a name still pending waits for the next call, so scenes that keep requesting
    // each other cannot hang the frame.
    for (int round = 0; round < 8 && !s.pending.empty(); ++round) {
        std::string name = std::move(s.pending);
        s.pending.clear();
        auto& world = detail::World::Get();
        world.UnloadScene();
        ++world.currentScene;
        s.active = name;
        // Copied, so a set-up that registers its own name again does not replace the function
        // while it runs.
        auto setup = s.setups[name];
        try {
            if (setup) setup();
        } catch (...) {
            LogException(std::current_exception(), "the set-up of scene " + name);
        }
        try {
            s.loaded.Invoke(name);
        } catch (...) {
            LogException(std::current_exception(), "a scene-loaded handler");
        }
    }
}

void SceneManager::ResetForTests() {
    auto& s = TheScenes();
    s.setups.clear();
    s.active.clear();
    s.pending.clear();
    s.loaded.Clear();
}

}  // namespace engine
