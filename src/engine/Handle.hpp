#pragma once
// Weak handles to scene objects and components. A handle tests empty once its target has been
// destroyed (at the end of the frame of the Destroy call, or at a scene load); reaching through
// an empty handle throws MissingReference, which the engine logs like any callback failure.

#include <memory>
#include <stdexcept>
#include <type_traits>

namespace engine {

class MissingReference : public std::runtime_error {
public:
    MissingReference() : std::runtime_error("The object has been destroyed but is still being accessed.") {}
};

template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* target) : target_(target) {
        if (target != nullptr) life_ = target->LifetimeToken();
    }
    Handle(T& target) : Handle(&target) {}
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Handle(const Handle<U>& other) : Handle(other.Get()) {}

    // The target, or null once destroyed.
    T* Get() const { return life_.expired() ? nullptr : target_; }
    explicit operator bool() const { return !life_.expired() && target_ != nullptr; }
    T* operator->() const { return &Deref(); }
    T& operator*() const { return Deref(); }
    void Reset() {
        target_ = nullptr;
        life_.reset();
    }

    friend bool operator==(const Handle& a, const Handle& b) { return a.Get() == b.Get(); }
    friend bool operator==(const Handle& a, std::nullptr_t) { return a.Get() == nullptr; }

private:
    T& Deref() const {
        T* target = Get();
        if (target == nullptr) throw MissingReference();
        return *target;
    }
    T* target_ = nullptr;
    std::weak_ptr<void> life_;
};

}  // namespace engine
