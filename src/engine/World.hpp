#pragma once
// The engine's own bookkeeping of scene objects and components (not for game code).

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/GameObject.hpp"

namespace engine::detail {

struct World {
    static World& Get();

    std::vector<std::unique_ptr<GameObject>> roots;
    std::vector<Component*> components;  // in the order added; null where one was removed
    std::size_t removed = 0;
    std::vector<Handle<Component>> pendingStart;
    std::vector<Handle<GameObject>> destroyObjects;
    std::vector<Handle<Component>> destroyComponents;
    int currentScene = 1;

    template <class F>
    static void CallHook(Component& c, const char* hook, F&& call) {
        try {
            call();
        } catch (...) {
            LogHookFailure(c, hook);
        }
    }
    static void LogHookFailure(Component& c, const char* hook);

    void Register(Component& c);
    void Unregister(Component& c);
    void Awake(Component& c);
    void Enable(Component& c);
    void Disable(Component& c);
    void RefreshActive(GameObject& o);

    void RunStarts();
    // FixedUpdate (bit 1), Update (2), LateUpdate (4) over every started, enabled, active component.
    void RunPass(unsigned bit);
    void RunDestroys();
    void DestroyObjectNow(GameObject& o);
    void DestroyComponentNow(Component& c);
    std::unique_ptr<GameObject> Detach(GameObject& o);
    // Destroys every root object that does not survive loads, at once.
    void UnloadScene();
    // Destroys everything, persistent objects included, at once.
    void Clear();
    void Compact();
};

}  // namespace engine::detail
