#pragma once
// Owning, nullable holder of a record held in a field, a list entry or a dictionary value.
//
// A record owns everything it refers to, so copying a Ref duplicates the held record
// (for a family member: its run-time class, through `Polymorphic::Clone`). Nothing is
// ever shared between two Refs. An empty Ref is the JSON null.

#include <memory>
#include <string_view>
#include <type_traits>
#include <utility>

namespace ZelkEditor::Serialization {

class Polymorphic;

template <class T>
inline constexpr bool IsPolymorphicV = std::is_base_of_v<Polymorphic, T>;

template <class T>
void CopyRecordInto(T& dest, const T& src);

template <class T>
class Ref {
public:
    using element_type = T;

    Ref() = default;
    Ref(std::nullptr_t) {}
    explicit Ref(std::unique_ptr<T> value) : ptr_(std::move(value)) {}

    // A Ref of a derived class converts to a Ref of any of its bases.
    template <class U, class = std::enable_if_t<std::is_base_of_v<T, U> && !std::is_same_v<T, U>>>
    Ref(Ref<U>&& other) : ptr_(std::move(other).Release()) {}

    Ref(const Ref& other) : ptr_(Duplicate(other.ptr_.get())) {}
    Ref(Ref&&) noexcept = default;
    Ref& operator=(const Ref& other) {
        if (this != &other) ptr_ = Duplicate(other.ptr_.get());
        return *this;
    }
    Ref& operator=(Ref&&) noexcept = default;
    ~Ref() = default;

    // A new record of class U (T itself by default) with its constructor defaults.
    template <class U = T, class... Args>
    static Ref Make(Args&&... args) {
        return Ref(std::unique_ptr<T>(new U(std::forward<Args>(args)...)));
    }

    T* get() const { return ptr_.get(); }
    T* operator->() const { return ptr_.get(); }
    T& operator*() const { return *ptr_; }
    explicit operator bool() const { return ptr_ != nullptr; }
    void reset() { ptr_.reset(); }
    std::unique_ptr<T> Release() && { return std::move(ptr_); }

    // The held record as class U, or nullptr when it is empty or of another class.
    template <class U>
    U* As() const {
        return dynamic_cast<U*>(ptr_.get());
    }

private:
    static std::unique_ptr<T> Duplicate(const T* src);

    std::unique_ptr<T> ptr_;
};

// A new record of class U as a Ref<U>, for defaults such as `Ref<RPGValue> value = New<Int>();`.
template <class U, class... Args>
Ref<U> New(Args&&... args) {
    return Ref<U>::template Make<U>(std::forward<Args>(args)...);
}

}  // namespace ZelkEditor::Serialization
