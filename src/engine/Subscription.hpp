#pragma once
// A disposable registration (a timer, an event handler...). Copies share one registration.
// Dropping a Subscription does not dispose it; Dispose() does, once, from any thread.

#include <atomic>
#include <functional>
#include <memory>

namespace engine {

class GameObject;
class Component;

class Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::function<void()> onDispose);

    void Dispose() const;
    // True once disposed; also true for an empty subscription.
    bool IsDisposed() const;

    // Disposes this subscription when `owner` is destroyed.
    const Subscription& AddTo(GameObject& owner) const;
    const Subscription& AddTo(Component& owner) const;

private:
    struct State {
        std::atomic<bool> disposed{false};
        std::function<void()> onDispose;
    };
    std::shared_ptr<State> state_;
};

// Disposes its subscriptions when it goes out of scope (or on Dispose).
class CompositeSubscription {
public:
    CompositeSubscription() = default;
    CompositeSubscription(const CompositeSubscription&) = delete;
    CompositeSubscription& operator=(const CompositeSubscription&) = delete;
    ~CompositeSubscription() { Dispose(); }

    void Add(Subscription s);
    void Dispose();

private:
    std::vector<Subscription> items_;
};

}  // namespace engine
