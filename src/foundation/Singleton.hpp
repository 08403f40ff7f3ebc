#pragma once
// Plain-object singleton: created on first use under a per-type lock and kept for the
// life of the process.
//
//   class SessionManager : public Quorlo::Common::Singleton<SessionManager> { ... };
//   SessionManager* session = SessionManager::Instance();   // nullptr once quitting
//
// Every closed type has its own instance, its own re-entrant lock and its own quitting
// flag. The instance is created with `new` and never deleted: it must outlive the
// receive thread and every static that may still reach it at exit. A constructor that
// reaches another singleton holds its own lock outside the other's; the receive thread
// only ever takes hub locks, so the order never inverts.

#include <atomic>
#include <mutex>

namespace Quorlo::Common {

template <class T>
class Singleton {
public:
    // The one instance, created with T's parameterless constructor on first use; nullptr
    // once the destroy hook ran. A throwing constructor stores nothing, so the next call
    // tries again.
    static T* Instance() {
        if (applicationIsQuitting_.load(std::memory_order_acquire)) {
            return nullptr;
        }
        std::lock_guard<std::recursive_mutex> guard(lock_);
        if (instance_ == nullptr) {
            instance_ = new T();
        }
        return instance_;
    }

    // True once the destroy hook ran.
    static bool IsQuitting() { return applicationIsQuitting_.load(std::memory_order_acquire); }

    // Drops the instance and the quitting flag, so that each test starts from nothing.
    // Only for tests, with no other thread touching the singleton.
    static void ResetForTests() {
        std::lock_guard<std::recursive_mutex> guard(lock_);
        if (retired_ != instance_) {
            delete retired_;
        }
        delete instance_;
        instance_ = nullptr;
        retired_ = nullptr;
        applicationIsQuitting_.store(false, std::memory_order_release);
    }

    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

protected:
    Singleton() = default;
    virtual ~Singleton() = default;

    // Marks the application as quitting and forgets the instance: from then on Instance()
    // gives nullptr. The object itself stays alive (callers may still hold it).
    virtual void OnDestroy() {
        applicationIsQuitting_.store(true, std::memory_order_release);
        std::lock_guard<std::recursive_mutex> guard(lock_);
        if (instance_ != nullptr) {
            retired_ = instance_;
            instance_ = nullptr;
        }
    }

private:
    inline static std::recursive_mutex lock_;
    inline static T* instance_ = nullptr;
    inline static T* retired_ = nullptr;
    inline static std::atomic<bool> applicationIsQuitting_{false};
};

}  // namespace Quorlo::Common
