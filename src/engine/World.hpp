#pragma once
// The engine's own bookkeeping of scene objects and components (not for game code).

#include <cstddef>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/GameObject.hpp"

namespace engine::detail {

struct World {
    static World& Get();

    std::vector<std::unique_ptr<GameObject>> roots;
    std::vector<Component*> components;  // in the order added; null where one was removed
    std::size_t removed = 0;
    // One dense list per frame pass, of the components that (may) override its hook, in the
    // order added, each with whether it runs (started, enabled, active) beside it. A component
    // leaves a list the first time the base hook is reached.
    struct PassEntry {
        Component* component = nullptr;
        bool runs = false;
    };
    std::vector<PassEntry> passes[3];
    std::size_t passHoles = 0;
    // The passes each class was seen not to override (bits 1, 2, 4): its next components are
    // never listed there, even while they wait inactive.
    std::unordered_map<std::type_index, unsigned> lacksPass;
    bool unloading = false;  // a scene unload is destroying objects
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
    // Leaves pass `pass` (0: FixedUpdate, 1: Update, 2: LateUpdate) for good: its class does
    // not override that hook.
    void LeavePass(Component& c, int pass);
    // Takes `c` off the list of pass `pass`.
    void Unlist(Component& c, int pass);
    // Writes whether `c` runs in its passes beside it.
    void RefreshRuns(Component& c);
    void Awake(Component& c);
    void Enable(Component& c);
    void Disable(Component& c);
    void RefreshActive(GameObject& o);
    // Awake and OnEnable, where due, for `o` and what is under it (Enable skips the done ones).
    void EnableTree(GameObject& o);

    void RunStarts();
    // FixedUpdate (bit 1), Update (2), LateUpdate (4) over every started, enabled, active component.
    void RunPass(unsigned bit);
    void RunDestroys();
    void DestroyObjectNow(GameObject& o);
    void DestroyComponentNow(Component& c);
    // OnDestroy, its bound frames, destroy callbacks and subscriptions; once.
    void TearDown(Component& c);
    std::unique_ptr<GameObject> Detach(GameObject& o);
    // Destroys every root object that does not survive loads, at once.
    void UnloadScene();
    // Destroys everything, persistent objects included, at once.
    void Clear();
    void Compact();
};

}  // namespace engine::detail
