#pragma once
// The base of everything attached to a scene object. The engine calls the hooks in this order:
//   Awake      when the component exists on an active object (at AddComponent, or at the
//              object's first activation);
//   OnEnable   each time it becomes enabled on an active object;
//   Start      once, at the start of the first frame in which it is enabled; it may be a
//              coroutine (`Task<void> Start() override { co_await ...; }`), run unobserved,
//              its failure logged;
//   FixedUpdate, Update, LateUpdate   every fixed step / frame while enabled and active;
//   OnDisable  when it stops being enabled and active (also before OnDestroy); only ever after
//              an OnEnable, once for each;
//   OnDestroy  when it is destroyed (only when Awake ran); no hook comes after it.
// A component that overrides none of the three frame hooks costs nothing per frame.
// An exception from a hook is logged (message, then stack trace) and the frame goes on.

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Subscription.hpp"
#include "engine/Task.hpp"

namespace engine {

class GameObject;
class Component;
void Destroy(Component& component, double delaySeconds);

namespace detail {
struct World;
}

class Component {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    GameObject& gameObject() const { return *gameObject_; }

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled, on an object active in its hierarchy, and not being destroyed.
    bool IsActiveAndEnabled() const;
    // Destroy was called on it or on its object (it lives on until the end of the frame).
    bool IsDestroying() const;

    // Expires when the component is destroyed; binds member coroutines and handles to it.
    std::weak_ptr<void> LifetimeToken() const { return life_; }
    // The coroutine frames bound to it (the engine drops them at its teardown).
    detail::Lifetime& LifetimeScope() const { return *life_; }

    // The class name (for logs).
    std::string TypeName() const;

    // Runs `fn` when the component is destroyed, after its OnDestroy.
    void AddDestroyCallback(std::function<void()> fn);
    // Disposes `subscription` when destroyed (Subscription::AddTo).
    void Bind(const Subscription& subscription);

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual Task<void> Start() { return {}; }
    // The base versions tell the engine the class has no such pass (it then stops calling it):
    // an override never calls them.
    virtual void FixedUpdate();
    virtual void Update();
    virtual void LateUpdate();
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

private:
    friend class GameObject;
    friend struct detail::World;
    friend void Destroy(Component& component, double delaySeconds);

    GameObject* gameObject_ = nullptr;
    std::shared_ptr<detail::Lifetime> life_ = std::make_shared<detail::Lifetime>();
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool startQueued_ = false;
    bool destroying_ = false;
    bool enableHooked_ = false;  // OnEnable ran and OnDisable has not since
    bool tornDown_ = false;      // OnDestroy ran (or was due): no hook after it
    std::vector<Subscription> bound_;
    std::size_t index_ = 0;  // its place in the engine's list of components
    // Its places in the engine's FixedUpdate / Update / LateUpdate lists (kNoSlot: not there).
    static constexpr std::size_t kNoSlot = static_cast<std::size_t>(-1);
    std::size_t passSlot_[3] = {kNoSlot, kNoSlot, kNoSlot};
    std::vector<std::function<void()>> onDestroyed_;
};

}  // namespace engine
