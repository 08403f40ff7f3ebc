#pragma once
// The facade screens and managers open screens through. SafeTask awaits a task and logs its
// failure (message, then stack trace); the typed form passes the failure on after logging it,
// so Open fails when the screen cannot be opened.

#include <memory>
#include <string>
#include <vector>

#include "engine/GameObject.hpp"
#include "engine/Handle.hpp"
#include "engine/Task.hpp"
#include "ui/base/UIBase.hpp"
#include "ui/data/UIData.hpp"

namespace engine {
class Text;
}

namespace Zelk::Common::Extension {

class UIExtension {
public:
    using UIBase = Zelk::Common::UI::UIBase;
    using UIDataPtr = std::shared_ptr<Zelk::Common::Data::UIData>;

    static engine::Task<engine::Handle<UIBase>> Open(UIDataPtr data);
    static engine::Task<engine::Handle<UIBase>> Open(Zelk::Common::Data::UIType uiType);
    static engine::Task<engine::Handle<UIBase>> OpenPopup(Zelk::Common::Data::UIType uiType);

    // As Open, then the screen as a T: an empty handle stays empty, a screen that is no T fails
    // the task with std::bad_cast.
    template <class T>
    static engine::Task<engine::Handle<T>> Open(UIDataPtr data) {
        return As<T>(Open(std::move(data)));
    }
    template <class T>
    static engine::Task<engine::Handle<T>> OpenPopup(Zelk::Common::Data::UIType uiType) {
        return As<T>(OpenPopup(uiType));
    }

    // Awaits `task`; a failure is logged (message, then stack trace) and the task completes.
    static engine::Task<void> SafeTask(engine::Task<void> task);
    // Calls `start` and awaits its task; a failure thrown before the task exists is logged too.
    static engine::Task<void> SafeTask(std::function<engine::Task<void>()> start);
    // The same logging, then the result; a failure passes on to the caller after it was logged.
    template <class T>
    static engine::Task<T> SafeTask(engine::Task<T> task) {
        {
            auto pending = Settled(task);
            co_await pending;
        }
        if (task.IsFaulted()) {
            LogFailure(task.Exception());
            std::rethrow_exception(task.Exception());
        }
        if (task.IsCanceled()) throw engine::TaskCanceled();
        T value = task.Result();
        co_return value;
    }

    // Completes (never fails) once `task` is done, however it ended.
    template <class T>
    static engine::Task<void> Settled(const engine::Task<T>& task) {
        if (task.IsCompleted()) return engine::CompletedTask();
        engine::CompletionSource<void> done;
        task.ContinueWith([done]() mutable { done.TrySetResult(); });
        return done.GetTask();
    }

    static void LogFailure(const std::exception_ptr& error);

    static void SetActive(const std::vector<engine::GameObject*>& objects, bool active);
    template <class T>
    static void SetActive(const std::vector<T*>& components, bool active) {
        for (T* c : components) {
            if (c != nullptr) c->gameObject().SetActive(active);
        }
    }
    template <class T>
    static void Destroy(const std::vector<T*>& components) {
        for (T* c : components) {
            if (c != nullptr) engine::Destroy(c->gameObject());
        }
    }
    template <class T>
    static std::vector<std::vector<T>> Batch(const std::vector<T>& items, int maxItems) {
        std::vector<std::vector<T>> groups;
        if (maxItems <= 0) return groups;
        for (size_t i = 0; i < items.size(); i += static_cast<size_t>(maxItems)) {
            const size_t end = std::min(items.size(), i + static_cast<size_t>(maxItems));
            groups.emplace_back(items.begin() + static_cast<std::ptrdiff_t>(i), items.begin() + static_cast<std::ptrdiff_t>(end));
        }
        return groups;
    }
    // Trims, removes every ",", parses a decimal 32-bit integer; throws std::invalid_argument
    // or std::out_of_range otherwise.
    static int ToInt(const std::string& text);
    static void SetText(const std::vector<engine::Text*>& labels, const std::string& text);

private:
    template <class T>
    static engine::Task<engine::Handle<T>> As(engine::Task<engine::Handle<UIBase>> opening) {
        engine::CompletionSource<engine::Handle<T>> typed;
        opening.ContinueWith([opening, typed]() mutable {
            if (opening.IsCanceled()) {
                typed.TrySetCanceled();
            } else if (opening.IsFaulted()) {
                typed.TrySetException(opening.Exception());
            } else if (const auto& ui = opening.Result(); !ui) {
                typed.TrySetResult(engine::Handle<T>());
            } else if (T* screen = dynamic_cast<T*>(ui.Get())) {
                typed.TrySetResult(engine::Handle<T>(screen));
            } else {
                typed.TrySetException(std::make_exception_ptr(std::bad_cast()));
            }
        });
        return typed.GetTask();
    }
};

}  // namespace Zelk::Common::Extension
