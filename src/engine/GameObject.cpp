/*
 * Keeps a tree of objects and runs the hooks of their components as they are added, activated,
 * moved and destroyed. Objects own their children and components, while one World holds the root
 * objects, flat lists of components and the queues of starts and destroys. Activation and parent
 * changes call hooks at once; Destroy only marks and queues, and RunDestroys does the work later.
 * Hooks can change the tree while it is walked, so much of the code goes by index, copy or Handle.
 * Removed components leave empty slots until Compact closes them.
 */
#include "engine/GameObject.hpp"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <typeinfo>

#include "engine/Log.hpp"
#include "engine/Timer.hpp"
#include "engine/World.hpp"

namespace engine {

namespace {

constexpr unsigned kFixedBit = 1;
constexpr unsigned kUpdateBit = 2;

void Preorder(GameObject& o, std::vector<GameObject*>& out) {
    out.push_back(&o);
    for (std::size_t i = 0; i < o.ChildCount(); ++i) Preorder(*o.Child(i), out);
}

// From 16 entries on, each bind first drops the disposed ones, so an owner that keeps binding
// short-lived subscriptions does not grow without end.
void PruneAndBind(std::vector<Subscription>& bound, const Subscription& s) {
    if (bound.size() >= 16) {
        std::erase_if(bound, [](const Subscription& b) { return b.IsDisposed(); });
    }
    bound.push_back(s);
}

}  // namespace

// --- Component ---------------------------------------------------------------------------

void Component::FixedUpdate() { detail::World::Get().LeavePass(*this, 0); }
// The base version is reached when a type does not override the hook. The first call takes the
// component out of that pass and records its type, so later instances are not listed there. An
// override that calls the base version drops itself from the pass too.
void Component::Update() { detail::World::Get().LeavePass(*this, 1); }
void Component::LateUpdate() { detail::World::Get().LeavePass(*this, 2); }

void Component::SetEnabled(bool enabled) {
    if (enabled == enabled_) return;
    enabled_ = enabled;
    auto& world = detail::World::Get();
    world.RefreshRuns(*this);
    if (!awoken_ || gameObject_ == nullptr || !gameObject_->ActiveInHierarchy()) return;
    if (enabled) {
        world.Enable(*this);
    } else {
        world.Disable(*this);
    }
}

bool Component::IsActiveAndEnabled() const {
    return enabled_ && !IsDestroying() && gameObject_ != nullptr && gameObject_->ActiveInHierarchy();
}

bool Component::IsDestroying() const {
    return destroying_ || (gameObject_ != nullptr && gameObject_->IsDestroying());
}

std::string Component::TypeName() const {
    const char* mangled = typeid(*this).name();
    int status = 0;
    char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string name = (status == 0 && demangled != nullptr) ? demangled : mangled;
    std::free(demangled);
    return name;
}

void Component::AddDestroyCallback(std::function<void()> fn) { onDestroyed_.push_back(std::move(fn)); }

void Component::Bind(const Subscription& subscription) { PruneAndBind(bound_, subscription); }

// --- GameObject --------------------------------------------------------------------------

GameObject::GameObject(std::string name) : name_(std::move(name)) {}

// Children go first, then the components are unregistered while still alive, so that World holds
// no pointer to a freed one. Calls no hooks itself: DestroyObjectNow runs them beforehand.
GameObject::~GameObject() {
    children_.clear();
    auto& world = detail::World::Get();
    for (auto& c : components_) world.Unregister(*c);
    components_.clear();
}

// The scene and the active state come from the parent, so a child made under an inactive object
// starts inactive in the hierarchy, and its components get no hooks until it is activated. The
// warning does not stop the creation.
GameObject& GameObject::Create(std::string name, GameObject* parent) {
    auto& world = detail::World::Get();
    if (world.unloading && (parent == nullptr || !parent->SurvivesLoads())) {
        spdlog::warn("\"{}\" was made while a scene unloads: it is destroyed with that scene", name);
    }
    std::unique_ptr<GameObject> object(new GameObject(std::move(name)));
    GameObject& ref = *object;
    if (parent != nullptr) {
        ref.parent_ = parent;
        ref.scene_ = parent->scene_;
        ref.activeInHierarchy_ = parent->activeInHierarchy_;
        parent->children_.push_back(std::move(object));
    } else {
        ref.scene_ = world.currentScene;
        world.roots.push_back(std::move(object));
    }
    return ref;
}

void GameObject::SetActive(bool active) {
    if (active == activeSelf_) return;
    activeSelf_ = active;
    detail::World::Get().RefreshActive(*this);
}

// Walks up from the new parent, so a cycle is refused before anything is moved. Moving to the root
// keeps the scene number, so an object that survives loads still does.
bool GameObject::SetParent(GameObject* parent) {
    for (GameObject* p = parent; p != nullptr; p = p->parent_) {
        if (p == this) return false;
    }
    if (parent == parent_) return true;  // same parent: the sibling order stays
    auto& world = detail::World::Get();
    const bool wasDestroying = IsDestroying();
    // Detach looks in the old parent's list, so it has to run before parent_ changes.
    auto owned = world.Detach(*this);
    parent_ = parent;
    if (parent != nullptr) {
        std::vector<GameObject*> subtree;
        Preorder(*this, subtree);
        for (auto* o : subtree) o->scene_ = parent->scene_;
        parent->children_.push_back(std::move(owned));
    } else {
        world.roots.push_back(std::move(owned));
    }
    world.RefreshActive(*this);
    // Out from under a destroyed object: its components get the hooks they were held back from.
    if (wasDestroying && !IsDestroying()) world.EnableTree(*this);
    return true;
}

GameObject* GameObject::Child(std::size_t index) const {
    return index < children_.size() ? children_[index].get() : nullptr;
}

std::vector<GameObject*> GameObject::Children() const {
    std::vector<GameObject*> list;
    list.reserve(children_.size());
    for (const auto& c : children_) list.push_back(c.get());
    return list;
}

std::size_t GameObject::SiblingIndex() const {
    const auto& list = parent_ != nullptr ? parent_->children_ : detail::World::Get().roots;
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i].get() == this) return i;
    }
    return 0;
}

// The index is clamped to the last place and counts positions after the removal: in A, B, C, D,
// moving B to 3 leaves A, C, D and inserts at 3, giving A, C, D, B.
void GameObject::SetSiblingIndex(std::size_t index) {
    auto& list = parent_ != nullptr ? parent_->children_ : detail::World::Get().roots;
    std::size_t from = SiblingIndex();
    index = std::min(index, list.size() - 1);
    if (from == index) return;
    auto owned = std::move(list[from]);
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(from));
    list.insert(list.begin() + static_cast<std::ptrdiff_t>(index), std::move(owned));
}

void GameObject::SetAsLastSibling() { SetSiblingIndex(static_cast<std::size_t>(-1)); }
void GameObject::SetAsFirstSibling() { SetSiblingIndex(0); }

// Takes one name per step and does not backtrack: with two children called "Pivot", only the first
// is searched for the rest of the path. An empty path gives null, and inactive objects match too.
GameObject* GameObject::Find(std::string_view path) const {
    const GameObject* at = this;
    while (!path.empty() && at != nullptr) {
        auto slash = path.find('/');
        std::string_view name = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        const GameObject* next = nullptr;
        for (const auto& c : at->children_) {
            if (c->name_ == name) {
                next = c.get();
                break;
            }
        }
        at = next;
    }
    return const_cast<GameObject*>(at == this ? nullptr : at);
}

GameObject& GameObject::Root() {
    GameObject* o = this;
    while (o->parent_ != nullptr) o = o->parent_;
    return *o;
}

bool GameObject::SurvivesLoads() const { return scene_ == -1; }

void GameObject::AddDestroyCallback(std::function<void()> fn) { onDestroyed_.push_back(std::move(fn)); }

void GameObject::Bind(const Subscription& subscription) { PruneAndBind(bound_, subscription); }

// Owned and registered before any hook runs, so Awake can already use its object. Under an
// inactive object both hooks wait for the activation. The state is tested again after Awake, which
// may have disabled the component or deactivated the object.
void GameObject::Attach(std::unique_ptr<Component> component) {
    auto& world = detail::World::Get();
    Component& c = *component;
    c.gameObject_ = this;
    components_.push_back(std::move(component));
    world.Register(c);
    if (activeInHierarchy_) {
        world.Awake(c);
        if (c.enabled_ && activeInHierarchy_ && !c.IsDestroying()) world.Enable(c);
    }
}

// --- free functions ------------------------------------------------------------------------

void Destroy(GameObject& object, double delaySeconds) {
    if (object.IsDestroying()) return;
    if (delaySeconds > 0) {
        // A Handle, as the object may be gone when the timer fires. Seconds become milliseconds:
        // 1.5 gives 1500.
        Handle<GameObject> target(object);
        Timer::Once(delaySeconds * 1000.0, [target] {
            if (auto* o = target.Get()) Destroy(*o);
        });
        return;
    }
    // Only the object itself is marked: what is under it at the destroy step goes with it.
    object.destroying_ = true;
    detail::World::Get().destroyObjects.emplace_back(object);
}

void Destroy(Component& component, double delaySeconds) {
    if (component.IsDestroying()) return;
    if (delaySeconds > 0) {
        Handle<Component> target(component);
        Timer::Once(delaySeconds * 1000.0, [target] {
            if (auto* c = target.Get()) Destroy(*c);
        });
        return;
    }
    component.destroying_ = true;
    detail::World::Get().destroyComponents.emplace_back(component);
}

// Marks each object and not just the root, since a child moved to the root later keeps its own
// scene number.
void DontDestroyOnLoad(GameObject& object) {
    std::vector<GameObject*> subtree;
    Preorder(object.Root(), subtree);
    for (auto* o : subtree) o->scene_ = -1;
}

const Subscription& Subscription::AddTo(GameObject& owner) const {
    owner.Bind(*this);
    return *this;
}

const Subscription& Subscription::AddTo(Component& owner) const {
    owner.Bind(*this);
    return *this;
}

namespace detail {

// Can hold null entries between Unregister and Compact, so callers have to test each one.
const std::vector<Component*>& AllComponents() { return World::Get().components; }

bool CountsAsFound(const Component& c) { return !c.IsDestroying() && c.gameObject().ActiveInHierarchy(); }

// --- World ---------------------------------------------------------------------------------

World& World::Get() {
    static World* world = new World;  // never destroyed: objects may outlive static teardown
    return *world;
}

void World::LogHookFailure(Component& c, const char* hook) {
    LogException(std::current_exception(), c.TypeName() + "." + hook + " on \"" + c.gameObject().Name() + "\"");
}

// Lists the component in each pass its type is not known to lack. With lacks at 6 (binary 110),
// only pass 0, FixedUpdate, gets an entry. The entry starts with runs false, and RefreshRuns turns
// it on once the component has started.
void World::Register(Component& c) {
    c.index_ = components.size();
    components.push_back(&c);
    auto known = lacksPass.find(std::type_index(typeid(c)));
    const unsigned lacks = known == lacksPass.end() ? 0 : known->second;
    for (int k = 0; k < 3; ++k) {
        if ((lacks & (1u << k)) != 0) continue;
        c.passSlot_[k] = passes[k].size();
        passes[k].push_back({&c, false});
    }
}

// Slots are emptied and not erased, as RunPass may be going through them by index. A second call
// finds no slot of its own and changes nothing.
void World::Unregister(Component& c) {
    if (c.index_ < components.size() && components[c.index_] == &c) {
        components[c.index_] = nullptr;
        ++removed;
    }
    for (int k = 0; k < 3; ++k) Unlist(c, k);
}

void World::LeavePass(Component& c, int pass) {
    if (c.passSlot_[pass] == Component::kNoSlot) return;
    lacksPass[std::type_index(typeid(c))] |= 1u << pass;
    Unlist(c, pass);
}

void World::Unlist(Component& c, int pass) {
    auto& slot = c.passSlot_[pass];
    if (slot == Component::kNoSlot) return;
    passes[pass][slot] = {};
    slot = Component::kNoSlot;
    ++passHoles;
}

// Caches the condition in each pass entry so that RunPass tests a single flag. It has to be called
// again after a change to started_, enabled_ or activeInHierarchy_.
void World::RefreshRuns(Component& c) {
    const bool runs = c.started_ && c.enabled_ && c.gameObject_ != nullptr && c.gameObject_->activeInHierarchy_;
    for (int k = 0; k < 3; ++k) {
        if (c.passSlot_[k] != Component::kNoSlot) passes[k][c.passSlot_[k]].runs = runs;
    }
}

void World::Awake(Component& c) {
    if (c.awoken_) return;
    c.awoken_ = true;
    CallHook(c, "Awake", [&] { c.Awake(); });
}

void World::Enable(Component& c) {
    // Never twice without an OnDisable between, never on a component being destroyed.
    if (c.enableHooked_ || c.tornDown_ || c.IsDestroying()) return;
    c.enableHooked_ = true;
    CallHook(c, "OnEnable", [&] { c.OnEnable(); });
    // Queued only until Start has run once: enabling again later calls OnEnable but not Start.
    if (!c.started_ && !c.startQueued_) {
        c.startQueued_ = true;
        pendingStart.emplace_back(c);
    }
}

void World::Disable(Component& c) {
    // Only after an OnEnable, once for it.
    if (!c.enableHooked_) return;
    c.enableHooked_ = false;
    CallHook(c, "OnDisable", [&] { c.OnDisable(); });
}

// Needs the parent's activeInHierarchy_ to be up to date, so it goes from the top down. Nothing
// runs when the effective state stays the same: SetActive(true) under an inactive parent only sets
// activeSelf_.
void World::RefreshActive(GameObject& o) {
    bool now = o.activeSelf_ && (o.parent_ == nullptr || o.parent_->activeInHierarchy_);
    if (now == o.activeInHierarchy_) return;
    o.activeInHierarchy_ = now;
    Handle<GameObject> self(o);
    // Components added by a hook get their own hooks from Attach, so the loop stops at the old
    // count.
    const std::size_t count = o.components_.size();
    for (std::size_t i = 0; i < count && self && i < o.components_.size(); ++i) {
        if (o.activeInHierarchy_ != now) break;  // a hook flipped it back
        Component& c = *o.components_[i];
        RefreshRuns(c);
        if (c.destroying_ || c.tornDown_) continue;
        if (now) {
            Awake(c);
            if (c.enabled_ && o.activeInHierarchy_) Enable(c);
        } else {
            Disable(c);
        }
    }
    if (!self) return;
    for (auto& c : o.components_) RefreshRuns(*c);
    for (GameObject* child : o.Children()) RefreshActive(*child);
}

// Works in batches because a Start can enable more components, which then start in the next round.
// What is left after 16 rounds stays queued for the next call.
void World::RunStarts() {
    for (int round = 0; round < 16 && !pendingStart.empty(); ++round) {
        auto batch = std::move(pendingStart);
        pendingStart.clear();
        for (auto& h : batch) {
            Component* c = h.Get();
            if (c == nullptr) continue;
            // Cleared even when the start is skipped, so a later OnEnable can queue it again.
            c->startQueued_ = false;
            if (c->started_ || !c->IsActiveAndEnabled()) continue;
            // Set before Start, so the passes can call the component while its Start task is still
            // waiting.
            c->started_ = true;
            RefreshRuns(*c);
            Task<void> task;
            bool threw = false;
            CallHook(*c, "Start", [&] {
                // Stays true when Start throws, so the empty task is not handed to FireAndForget.
                threw = true;
                task = c->Start();
                threw = false;
            });
            if (!threw) FireAndForget(std::move(task), c->TypeName() + ".Start");
        }
    }
}

// Goes by index, since a hook that adds components can reallocate the list. A component disabled
// earlier in the pass has runs false and is skipped. Compact shifts entries, so it must not run
// during a pass.
void World::RunPass(unsigned bit) {
    const int pass = bit == kFixedBit ? 0 : (bit == kUpdateBit ? 1 : 2);
    auto& list = passes[pass];
    // Components added by a hook wait for the next pass; the list may grow meanwhile.
    const std::size_t count = list.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (!list[i].runs) continue;
        Component* c = list[i].component;
        switch (pass) {
            case 0: CallHook(*c, "FixedUpdate", [c] { c->FixedUpdate(); }); break;
            case 1: CallHook(*c, "Update", [c] { c->Update(); }); break;
            default: CallHook(*c, "LateUpdate", [c] { c->LateUpdate(); }); break;
        }
    }
}

// Each queue is moved out before it is worked through, as destroy hooks may queue more for the
// next round. Components go before objects in each round, and handles that emptied meanwhile are
// skipped. Entries left after 100 rounds stay queued.
void World::RunDestroys() {
    for (int round = 0; round < 100 && (!destroyObjects.empty() || !destroyComponents.empty()); ++round) {
        auto comps = std::move(destroyComponents);
        destroyComponents.clear();
        // Each on its own guard: one failure does not keep the rest alive.
        for (auto& h : comps) {
            if (auto* c = h.Get()) RunLogged("destroying a component", [&] { DestroyComponentNow(*c); });
        }
        auto objects = std::move(destroyObjects);
        destroyObjects.clear();
        for (auto& h : objects) {
            if (auto* o = h.Get()) RunLogged("destroying an object", [&] { DestroyObjectNow(*o); });
        }
    }
    Compact();
}

namespace {

void RunCallbacks(std::vector<std::function<void()>>& callbacks, std::vector<Subscription>& bound) {
    // Moved out first, so a callback that registers another does not change the vector being
    // walked; the new one is not run by this call.
    auto fns = std::move(callbacks);
    callbacks.clear();
    for (auto& fn : fns) {
        try {
            fn();
        } catch (...) {
            LogException(std::current_exception(), "a destroy callback");
        }
    }
    auto subs = std::move(bound);
    bound.clear();
    for (auto& s : subs) {
        try {
            s.Dispose();
        } catch (...) {
            LogException(std::current_exception(), "disposing a bound subscription");
        }
    }
}

bool IsUnder(const GameObject* o, const GameObject* root) {
    for (; o != nullptr; o = o->Parent()) {
        if (o == root) return true;
    }
    return false;
}

}  // namespace

// OnDestroy is paired with Awake: a component that was never awoken gets no OnDestroy, but its
// frames, callbacks and subscriptions are still cleaned up.
void World::TearDown(Component& c) {
    if (c.tornDown_) return;
    c.tornDown_ = true;
    if (c.awoken_) CallHook(c, "OnDestroy", [&] { c.OnDestroy(); });
    c.life_->DropFrames();
    RunCallbacks(c.onDestroyed_, c.bound_);
}

// OnDisable runs across the whole active subtree first, then the teardown hooks, then the memory
// is freed, and last the objects moved out are enabled again. Handles are used because a hook may
// destroy or move objects of the subtree.
void World::DestroyObjectNow(GameObject& o) {
    // What is under `o` now goes with it; what its hooks move out lives on, what they make
    // under it goes too.
    Handle<GameObject> self(o);
    std::vector<GameObject*> subtree;
    Preorder(o, subtree);
    std::vector<Handle<GameObject>> alive(subtree.begin(), subtree.end());
    const std::vector<Handle<GameObject>> original = alive;
    for (auto& h : alive) {
        GameObject* obj = h.Get();
        if (obj == nullptr || !self || !IsUnder(obj, &o) || !obj->activeInHierarchy_) continue;
        for (std::size_t i = 0; i < obj->components_.size(); ++i) Disable(*obj->components_[i]);
    }
    // The subtree is read again each round to catch what hooks have made or added. The loop ends
    // after a round with nothing left to tear down, or after 16.
    for (int round = 0; round < 16 && self; ++round) {
        subtree.clear();
        Preorder(o, subtree);
        alive.assign(subtree.begin(), subtree.end());
        bool any = false;
        for (auto& h : alive) {
            GameObject* obj = h.Get();
            if (obj == nullptr || !self || !IsUnder(obj, &o)) continue;
            // An object torn down in an earlier round can have gained components: those are still
            // handled, but its own callbacks run once.
            const bool objectDone = obj->tornDown_;
            obj->tornDown_ = true;
            for (std::size_t i = 0; i < obj->components_.size() && h; ++i) {
                Component& c = *obj->components_[i];
                if (c.tornDown_) continue;
                any = true;
                Disable(c);
                TearDown(c);
            }
            if (objectDone || !h) continue;
            any = true;
            obj->life_->DropFrames();
            RunCallbacks(obj->onDestroyed_, obj->bound_);
        }
        if (!any) break;
    }
    if (self) {
        auto owned = Detach(o);
        owned.reset();
    }
    // Moved out by a hook after the disable step: enabled again where it lives on.
    for (const auto& h : original) {
        GameObject* obj = h.Get();
        if (obj != nullptr && !obj->tornDown_) EnableTree(*obj);
    }
}

// Covers moves where the active flag did not change, so that RefreshActive returned early.
// Components already awake and enabled are passed over by the guards in Awake and Enable.
void World::EnableTree(GameObject& o) {
    if (!o.activeInHierarchy_ || o.IsDestroying()) return;
    Handle<GameObject> self(o);
    for (std::size_t i = 0; i < o.components_.size() && self; ++i) {
        Component& c = *o.components_[i];
        if (c.destroying_ || c.tornDown_) continue;
        Awake(c);
        if (c.enabled_ && o.activeInHierarchy_) Enable(c);
    }
    if (!self) return;
    for (GameObject* child : o.Children()) EnableTree(*child);
}

// Unregister comes before the erase, which frees the component. The position is looked up only
// now, as the hooks may have changed the list.
void World::DestroyComponentNow(Component& c) {
    GameObject& o = c.gameObject();
    Disable(c);
    TearDown(c);
    Unregister(c);
    auto it = std::find_if(o.components_.begin(), o.components_.end(),
                           [&](const std::unique_ptr<Component>& p) { return p.get() == &c; });
    if (it != o.components_.end()) o.components_.erase(it);
}

// Moves the owner out before the erase, so the object lives on in the result. parent_ is left for
// the caller to set.
std::unique_ptr<GameObject> World::Detach(GameObject& o) {
    auto& list = o.parent_ != nullptr ? o.parent_->children_ : roots;
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (it->get() == &o) {
            auto owned = std::move(*it);
            list.erase(it);
            return owned;
        }
    }
    return nullptr;
}

void World::UnloadScene() {
    // Objects made by the destroy hooks belong to the scene going away: they go in the next round.
    unloading = true;
    for (int round = 0; round < 16; ++round) {
        std::vector<GameObject*> doomed;
        // Only roots are looked at; what is under them goes with them.
        for (auto& r : roots) {
            if (r->scene_ != -1) doomed.push_back(r.get());
        }
        if (doomed.empty()) break;
        for (auto* o : doomed) Destroy(*o);
        RunDestroys();
    }
    unloading = false;
}

// Unlike UnloadScene, this takes the objects that survive loads too. Roots left after 10 rounds
// are freed without their hooks, and Compact follows because their destructors leave empty slots.
void World::Clear() {
    for (int round = 0; round < 10 && !roots.empty(); ++round) {
        std::vector<GameObject*> all;
        for (auto& r : roots) all.push_back(r.get());
        for (auto* o : all) Destroy(*o);
        RunDestroys();
    }
    roots.clear();
    pendingStart.clear();
    destroyObjects.clear();
    destroyComponents.clear();
    Compact();
    currentScene = 1;
}

// Closes the gaps and writes the new positions back: A, null, C becomes A, C, and C's index_ goes
// from 2 to 1. Without the renumbering, Unregister and RefreshRuns would go by stale positions.
void World::Compact() {
    if (removed > 0) {
        std::erase(components, nullptr);
        for (std::size_t i = 0; i < components.size(); ++i) components[i]->index_ = i;
        removed = 0;
    }
    if (passHoles > 0) {
        for (int k = 0; k < 3; ++k) {
            std::erase_if(passes[k], [](const PassEntry& e) { return e.component == nullptr; });
            for (std::size_t i = 0; i < passes[k].size(); ++i) passes[k][i].component->passSlot_[k] = i;
        }
        passHoles = 0;
    }
}

}  // namespace detail

}  // namespace engine
