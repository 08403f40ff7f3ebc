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
#include <new>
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

// Blocks of one size, cut from large chunks and reused last-freed first.
class ComponentPool {
public:
    explicit ComponentPool(std::size_t blockBytes) : blockBytes_(blockBytes) {}
    ComponentPool(const ComponentPool&) = delete;
    ComponentPool& operator=(const ComponentPool&) = delete;
    void* Allocate();
    void Free(void* block) noexcept;
    std::size_t BlockBytes() const { return blockBytes_; }

private:
    struct FreeBlock {
        FreeBlock* next;
    };
    std::size_t blockBytes_;
    FreeBlock* free_ = nullptr;
    char* cursor_ = nullptr;
    char* end_ = nullptr;
};

// The pool the next component allocated on this thread comes from (AddComponent sets it).
ComponentPool*& NextComponentPool();

template <class T>
ComponentPool& PoolOf() {
    static ComponentPool* pool = new ComponentPool(sizeof(T));  // never destroyed
    return *pool;
}
}  // namespace detail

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

    // Components are kept in pools, one a class (GameObject::AddComponent picks it), so that
    // those of one class sit side by side and a frame pass reads memory in order. Sanitizer
    // builds use the plain heap, which they check.
    static void* operator new(std::size_t size);
    static void operator delete(void* p) noexcept;
    static void* operator new(std::size_t size, std::align_val_t align) { return ::operator new(size, align); }
    static void operator delete(void* p, std::size_t, std::align_val_t align) noexcept { ::operator delete(p, align); }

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
