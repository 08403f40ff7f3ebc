#pragma once
// Screens that hand a result back to their opener. A screen closed before it set a result
// gives the opener the default value.

#include "engine/Task.hpp"
#include "ui/base/PopupBase.hpp"
#include "ui/base/UIBase.hpp"

namespace Zelk::Common::UI {

template <class Base, class T>
class ResultableScreen : public Base {
public:
    engine::CompletionSource<T> resultTask;

    // Never fails: cancellation and failures give T's default value. Not bound to the screen,
    // so an opener still gets its answer after the screen was destroyed.
    virtual engine::Task<T> GetResult() { return ResultOrDefault(resultTask.GetTask()); }

    engine::Task<void> OnEndClose() override {
        co_await Base::OnEndClose();
        if (!resultTask.IsCompleted()) resultTask.TrySetCanceled();
    }

private:
    static engine::Task<T> ResultOrDefault(engine::Task<T> task) {
        engine::CompletionSource<void> done;
        task.ContinueWith([done]() mutable { done.TrySetResult(); });
        co_await done.GetTask();
        T value{};
        if (task.IsCompletedSuccessfully()) value = task.Result();
        co_return value;
    }
};

template <class T>
using ResultableUIBase = ResultableScreen<UIBase, T>;
template <class T>
using ResultablePopupBase = ResultableScreen<PopupBase, T>;

}  // namespace Zelk::Common::UI
