#pragma once
// Scene-component singleton: found in the loaded scenes on first use, never created.
//
//   class UIController : public Zelk::Common::Util::Singleton<UIController> { ... };
//   if (UIController* ui = UIController::Instance()) ui->Open(...);   // may be nullptr
//
// A cache miss searches again, so with no component every access logs the warning
// "[Singleton] <type> is null"; with several, every miss logs an error and the first
// found is used. The cache is cleared whenever a component of the type is destroyed: a
// subclass that overrides OnDestroy calls this base's OnDestroy. Main thread only.

#include <spdlog/spdlog.h>

#include <mutex>

#include "engine/Component.hpp"
#include "engine/GameObject.hpp"
#include "engine/Handle.hpp"
#include "foundation/util/ShortTypeName.hpp"

namespace Zelk::Common::Util {

inline constexpr const char* kSeveralSingletonsError =
    "[Singleton] Something went really wrong  - there should never be more than 1 singleton! Reopening the scene "
    "might fix it.";

// What both component kinds share: the per-type lock and cached component, the lookup
// (the cache, or the first active component found, with the error when there are
// several) and the destroy hook that clears the cache.
template <class T>
class SingletonComponentBase : public engine::Component {
public:
    // Clears the cache, whichever component of the type is destroyed.
    void OnDestroy() override {
        std::lock_guard<std::recursive_mutex> guard(lock_);
        instance_.Reset();
    }

protected:
    // The cached component, else the first active one found (null when there is none);
    // `missed` tells whether the cache was empty. Called under lock_.
    static T* Find(bool& missed) {
        missed = false;
        if (T* cached = instance_.Get()) {
            return cached;
        }
        missed = true;
        instance_ = engine::FindFirstObjectOfType<T>();
        if (engine::CountObjectsOfType<T>() > 1) {
            spdlog::error(kSeveralSingletonsError);
        }
        return instance_.Get();
    }

    inline static std::recursive_mutex lock_;
    inline static engine::Handle<T> instance_;
};

template <class T>
class Singleton : public SingletonComponentBase<T> {
public:
    static T* Instance() {
        using Base = SingletonComponentBase<T>;
        std::lock_guard<std::recursive_mutex> guard(Base::lock_);
        bool missed = false;
        T* found = Base::Find(missed);
        if (missed && found == nullptr) {
            spdlog::warn("[Singleton] {} is null", ShortTypeName<T>());
        }
        return found;
    }
};

}  // namespace Zelk::Common::Util
