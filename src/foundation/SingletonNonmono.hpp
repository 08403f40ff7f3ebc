#pragma once
// Lazily created plain object that can be disposed.
//
//   class FileReadWriteManager : public SingletonNonmono<FileReadWriteManager> { ... };
//   FileReadWriteManager::Instance().ReadFile(...);
//
// However many threads ask at once, the object is constructed once and all get the same
// one. Dispose() runs the virtual Destroy() and then deletes the object; the next
// Instance() makes a fresh one.

#include <atomic>
#include <mutex>

namespace Zelk::Assets::Scripts::Common::Util {

template <class T>
class SingletonNonmono {
public:
    static T& Instance() {
        T* current = instance_.load(std::memory_order_acquire);
        if (current != nullptr) {
            return *current;
        }
        std::lock_guard<std::mutex> guard(mutex_);
        current = instance_.load(std::memory_order_relaxed);
        if (current == nullptr) {
            current = new T();
            instance_.store(current, std::memory_order_release);
        }
        return *current;
    }

    // Whether the object exists now (made and not disposed).
    static bool IsCreated() { return instance_.load(std::memory_order_acquire) != nullptr; }

    // Releases the object's resources and drops it; the caller's reference is dead after
    // this. Disposing an object that is not the current instance only runs Destroy().
    void Dispose() {
        Destroy();
        T* self = static_cast<T*>(this);
        bool owned = false;
        {
            std::lock_guard<std::mutex> guard(mutex_);
            if (instance_.load(std::memory_order_relaxed) == self) {
                instance_.store(nullptr, std::memory_order_release);
                owned = true;
            }
        }
        if (owned) {
            delete self;
        }
    }

    SingletonNonmono(const SingletonNonmono&) = delete;
    SingletonNonmono& operator=(const SingletonNonmono&) = delete;

protected:
    SingletonNonmono() = default;
    virtual ~SingletonNonmono() = default;

    // A subclass releases its resources here.
    virtual void Destroy() {}

private:
    inline static std::mutex mutex_;
    inline static std::atomic<T*> instance_{nullptr};
};

}  // namespace Zelk::Assets::Scripts::Common::Util
