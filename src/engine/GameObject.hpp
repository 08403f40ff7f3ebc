#pragma once
// Scene objects: a name, an active flag (self and in hierarchy), a parent and ordered children,
// and components. Objects are made with GameObject::Create and owned by the engine; Destroy is
// deferred to the end of the frame. Main thread only.
//
//   auto& go = engine::GameObject::Create("Controller");
//   auto& c = go.AddComponent<MyComponent>(args...);
//   engine::Handle<MyComponent> h = &c;    // tests empty once destroyed
//   engine::Destroy(go);

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/Component.hpp"
#include "engine/Handle.hpp"

namespace engine {

class GameObject;
void Destroy(GameObject& object, double delaySeconds);
void DontDestroyOnLoad(GameObject& object);

class GameObject {
public:
    // A new active object, at the root of the current scene or as the last child of `parent`.
    static GameObject& Create(std::string name = "GameObject", GameObject* parent = nullptr);

    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;
    ~GameObject();

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    // --- hierarchy -------------------------------------------------------------------------
    GameObject* Parent() const { return parent_; }
    // Moves the object under `parent` (null: to the root) as its last child; under the parent
    // it already has, nothing changes (SetAsLastSibling moves it). Refused (false) when `parent`
    // is the object itself or one of its descendants.
    bool SetParent(GameObject* parent);
    std::size_t ChildCount() const { return children_.size(); }
    // The child at `index`, or null when out of range.
    GameObject* Child(std::size_t index) const;
    std::vector<GameObject*> Children() const;
    std::size_t SiblingIndex() const;
    void SetSiblingIndex(std::size_t index);
    void SetAsLastSibling();
    void SetAsFirstSibling();
    // A descendant by path of child names ("Pivot/FootPivot"), or null.
    GameObject* Find(std::string_view path) const;
    GameObject& Root();

    // --- components ------------------------------------------------------------------------
    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>, "components derive from engine::Component");
        if constexpr (alignof(T) <= alignof(std::max_align_t)) detail::NextComponentPool() = &detail::PoolOf<T>();
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *component;
        Attach(std::move(component));
        return ref;
    }

    // The first component that is a T (base types match), in the order they were added.
    template <class T>
    T* GetComponent() const {
        for (const auto& c : components_) {
            if (c->destroying_) continue;
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        }
        return nullptr;
    }

    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        for (const auto& c : components_) {
            if (c->destroying_) continue;
            if (auto* t = dynamic_cast<T*>(c.get())) found.push_back(t);
        }
        return found;
    }

    // This object first, then its descendants depth first; inactive objects are skipped
    // unless `includeInactive`.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (auto* t = GetComponent<T>()) return t;
        for (const auto& child : children_) {
            if (auto* t = child->GetComponentInChildren<T>(includeInactive)) return t;
        }
        return nullptr;
    }

    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        CollectInChildren(found, includeInactive);
        return found;
    }

    // This object first, then its ancestors.
    template <class T>
    T* GetComponentInParent() const {
        for (const GameObject* o = this; o != nullptr; o = o->parent_) {
            if (auto* t = o->GetComponent<T>()) return t;
        }
        return nullptr;
    }

    template <class T>
    T& GetOrAddComponent() {
        if (auto* t = GetComponent<T>()) return *t;
        return AddComponent<T>();
    }

    // Destroy was called on it or on an object it is under now (it lives on until the end of
    // the frame; moved out from under a destroyed object before then, it lives on as usual).
    bool IsDestroying() const {
        for (const GameObject* o = this; o != nullptr; o = o->parent_) {
            if (o->destroying_) return true;
        }
        return false;
    }
    // Marked to survive scene loads.
    bool SurvivesLoads() const;

    // Expires when the object is destroyed.
    std::weak_ptr<void> LifetimeToken() const { return life_; }
    // The coroutine frames bound to it (the engine drops them at its teardown).
    detail::Lifetime& LifetimeScope() const { return *life_; }

    // Runs `fn` when the object is destroyed, after its components' OnDestroy.
    void AddDestroyCallback(std::function<void()> fn);
    // Disposes `subscription` when destroyed (Subscription::AddTo).
    void Bind(const Subscription& subscription);

private:
    friend struct detail::World;
    friend void Destroy(GameObject& object, double delaySeconds);
    friend void DontDestroyOnLoad(GameObject& object);
    explicit GameObject(std::string name);

    void Attach(std::unique_ptr<Component> component);
    template <class T>
    void CollectInChildren(std::vector<T*>& found, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy_) return;
        for (auto* t : GetComponents<T>()) found.push_back(t);
        for (const auto& child : children_) child->CollectInChildren(found, includeInactive);
    }

    std::string name_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroying_ = false;  // Destroy was called on this object itself
    bool tornDown_ = false;    // its destroy hooks ran
    int scene_ = 0;  // the scene it belongs to (through its root); -1: survives loads
    GameObject* parent_ = nullptr;
    std::vector<std::unique_ptr<GameObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    std::shared_ptr<detail::Lifetime> life_ = std::make_shared<detail::Lifetime>();
    std::vector<Subscription> bound_;
    std::vector<std::function<void()>> onDestroyed_;
};

// Destroys the object (with its children and components) at the end of the frame, or after
// `delaySeconds` of frame time. Destroying an object twice does nothing.
inline void Destroy(GameObject& object) { Destroy(object, 0); }
inline void Destroy(Component& component) { Destroy(component, 0); }
// Marks the object's whole hierarchy (from its root) to survive scene loads.
void DontDestroyOnLoad(GameObject& object);

namespace detail {
// Every live component, in the order they were added.
const std::vector<Component*>& AllComponents();
bool CountsAsFound(const Component& c);
}  // namespace detail

// The first component of type T (base types match) on an active object, in the order the
// components were added, across everything loaded; null when there is none.
template <class T>
T* FindFirstObjectOfType() {
    for (Component* c : detail::AllComponents()) {
        if (c == nullptr || !detail::CountsAsFound(*c)) continue;
        if (auto* t = dynamic_cast<T*>(c)) return t;
    }
    return nullptr;
}

template <class T>
std::vector<T*> FindObjectsOfType() {
    std::vector<T*> found;
    for (Component* c : detail::AllComponents()) {
        if (c == nullptr || !detail::CountsAsFound(*c)) continue;
        if (auto* t = dynamic_cast<T*>(c)) found.push_back(t);
    }
    return found;
}

template <class T>
std::size_t CountObjectsOfType() {
    std::size_t n = 0;
    for (Component* c : detail::AllComponents()) {
        if (c == nullptr || !detail::CountsAsFound(*c)) continue;
        if (dynamic_cast<T*>(c) != nullptr) ++n;
    }
    return n;
}

}  // namespace engine
