#pragma once
// Persistent component singleton: found in the loaded scenes, else created on its own
// object "(singleton) <type>" that survives scene loads.
//
//   class SceneController : public Zelk::Common::Util::PersistentSingleton<SceneController> { ... };
//   SceneController::Instance()->Load(...);   // never nullptr
//
// A component found in a scene is not marked: it lives and dies with its scene. With
// several, every cache miss logs an error and the first found is used. A subclass that
// overrides OnDestroy calls this base's OnDestroy. Main thread only.

#include <mutex>

#include "engine/GameObject.hpp"
#include "foundation/util/Singleton.hpp"

namespace Zelk::Common::Util {

template <class T>
class PersistentSingleton : public SingletonComponentBase<T> {
public:
    static T* Instance() {
        using Base = SingletonComponentBase<T>;
        std::lock_guard<std::recursive_mutex> guard(Base::lock_);
        bool missed = false;
        if (T* found = Base::Find(missed)) {
            return found;
        }
        engine::GameObject& holder = engine::GameObject::Create("Controller");
        holder.SetName("(singleton) " + ShortTypeName<T>());
        T& created = holder.AddComponent<T>();
        Base::instance_ = &created;
        engine::DontDestroyOnLoad(holder);
        return &created;
    }
};

}  // namespace Zelk::Common::Util
