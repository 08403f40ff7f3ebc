#pragma once
// Scenes: each is a set-up function registered by name ("SplashScene", "LoginScene"...).
// LoadScene only asks; the load happens at the next load point (the start of the next frame):
// every object that does not survive loads is destroyed (with its hooks), then the set-up
// runs, then OnSceneLoaded is raised with the scene's name. Main thread only.

#include <functional>
#include <string>

#include "engine/Event.hpp"

namespace engine {

class SceneManager {
public:
    static void Register(const std::string& name, std::function<void()> setup);
    static bool IsRegistered(const std::string& name);
    // Asks for `name` to be loaded at the next load point; a later call in the same frame
    // replaces an earlier one. An unknown name is logged and ignored (returns false).
    static bool LoadScene(const std::string& name);
    // The scene most recently loaded ("" before the first load).
    static const std::string& ActiveSceneName();
    // The scene waiting for the next load point, or "".
    static const std::string& PendingSceneName();
    static Event<const std::string&>& OnSceneLoaded();

    // The load point (the frame loop calls it); loads the pending scene, if any.
    static void RunLoadPoint();
    // Forgets registrations, the active and pending scene and the event's handlers.
    static void ResetForTests();
};

}  // namespace engine
