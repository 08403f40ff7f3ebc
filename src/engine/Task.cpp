/*
 * Implements the shared state behind tasks, the joining of several tasks and the dropping of
 * coroutine frames whose owner goes away. A state leaves Running once, through Complete, which
 * takes the continuations out under the lock and hands them to RunOnMainThread after releasing it.
 * Awaiting coroutines are resumed by such continuations. Lifetime::DropFrames takes the other
 * path: it frees suspended frames without resuming them and may stop the producer they waited on.
 */
#include "engine/Task.hpp"

#include <algorithm>

#include "engine/Log.hpp"
#include "engine/MainThread.hpp"
#include "engine/Timer.hpp"

namespace engine {
namespace detail {

namespace {

void RunAll(std::vector<std::function<void()>>& work) {
    for (auto& fn : work) {
        try {
            fn();
        } catch (...) {
            // Caught per item, so one failing continuation does not keep the later ones from
            // running.
            LogException(std::current_exception(), "a task continuation");
        }
    }
}

}  // namespace

void RunOnMainThread(std::vector<std::function<void()>>&& work) {
    if (MainThread::IsMainThread()) {
        RunAll(work);
        return;
    }
    // Shared, so copying the posted closure does not copy the continuations in it.
    auto shared = std::make_shared<std::vector<std::function<void()>>>(std::move(work));
    MainThread::Post([shared] { RunAll(*shared); });
}

bool IsCanceledError(const std::exception_ptr& error) {
    if (!error) return false;
    // An exception_ptr can only be examined by type through rethrowing it.
    try {
        std::rethrow_exception(error);
    } catch (const TaskCanceled&) {
        return true;
    } catch (...) {
        return false;
    }
}

TaskStatus TaskStateBase::Status() const {
    std::lock_guard lock(mutex_);
    return status_;
}

bool TaskStateBase::IsAbandoned() const {
    std::lock_guard lock(mutex_);
    return abandoned_;
}

std::exception_ptr TaskStateBase::Error() const {
    std::lock_guard lock(mutex_);
    return error_;
}

bool TaskStateBase::AddContinuation(std::function<void()> fn) {
    std::lock_guard lock(mutex_);
    // Checked under the lock that Complete also takes, so a continuation is either stored before
    // completion or refused; on false the caller must run it itself.
    if (status_ != TaskStatus::Running) return false;
    continuations_.push_back(std::move(fn));
    return true;
}

bool TaskStateBase::TrySetException(std::exception_ptr error) {
    if (!error) error = std::make_exception_ptr(std::runtime_error("unknown failure"));
    // A TaskCanceled that escapes from a coroutine or source counts as cancellation, not as a
    // fault.
    if (IsCanceledError(error)) return TrySetCanceled();
    return Complete(TaskStatus::Faulted, std::move(error), [] {});
}

bool TaskStateBase::TrySetCanceled() {
    return Complete(TaskStatus::Canceled, std::make_exception_ptr(TaskCanceled()), [] {});
}

void TaskStateBase::Abandon() {
    {
        std::lock_guard lock(mutex_);
        if (status_ != TaskStatus::Running) return;
        abandoned_ = true;
    }
    // The awaiters resume with TaskCanceled (on the main thread), so their cleanup runs.
    TrySetCanceled();
}

void TaskStateBase::SetProducer(std::function<void()> dispose) {
    std::lock_guard lock(mutex_);
    // A task already done needs no producer; Complete likewise discards a stored one without
    // calling it.
    if (status_ == TaskStatus::Running) producer_ = std::move(dispose);
}

void TaskStateBase::DisposeProducer() {
    std::function<void()> dispose;
    {
        std::lock_guard lock(mutex_);
        // Taken out under the lock but called outside it: stopping the work may drop the last
        // CompletionSource, whose Abandon locks this same mutex.
        dispose.swap(producer_);
    }
    if (dispose) dispose();
}

void TaskStateBase::RethrowIfNotSucceeded() const {
    std::lock_guard lock(mutex_);
    switch (status_) {
        case TaskStatus::Succeeded: return;
        case TaskStatus::Faulted:
        case TaskStatus::Canceled: std::rethrow_exception(error_);
        case TaskStatus::Running: break;
    }
    throw std::logic_error("the task has not completed");
}

// Null entries count as completed. With the states Canceled, Faulted, Succeeded the result is
// faulted with the second task's error, because finish looks for a fault through the whole list
// before it settles on canceled.
Task<void> WhenAllStates(std::vector<std::shared_ptr<TaskStateBase>> states) {
    struct Join {
        std::vector<std::shared_ptr<TaskStateBase>> states;
        std::size_t left = 0;
        CompletionSource<void> source;
    };
    auto join = std::make_shared<Join>();
    join->states = std::move(states);
    auto finish = [](Join& j) {
        bool canceled = false;
        for (const auto& s : j.states) {
            if (!s) continue;
            if (s->Status() == TaskStatus::Faulted) {
                j.source.TrySetException(s->Error());
                return;
            }
            canceled = canceled || s->Status() == TaskStatus::Canceled;
        }
        if (canceled) {
            j.source.TrySetCanceled();
        } else {
            j.source.TrySetResult();
        }
    };
    Task<void> result = join->source.GetTask();
    // Counted in full before any step is attached; otherwise a first task that is already done
    // would bring the count to zero and finish too early.
    for (const auto& s : join->states) {
        if (s) ++join->left;
    }
    if (join->left == 0) {
        finish(*join);
        return result;
    }
    // Continuations all run on the main thread, so the count needs no lock.
    auto waitOn = join->states;
    for (const auto& s : waitOn) {
        if (!s) continue;
        auto step = [join, finish] {
            if (--join->left == 0) finish(*join);
        };
        // A finished task keeps no continuation, so its step is sent the same way, which keeps the
        // count on the main thread.
        if (!s->AddContinuation(step)) {
            std::vector<std::function<void()>> now;
            now.push_back(step);
            RunOnMainThread(std::move(now));
        }
    }
    return result;
}

PendingBinding& NextBinding() {
    // Per thread, because StartBound fills it and the next promise constructed on that thread
    // consumes it.
    thread_local PendingBinding next;
    return next;
}

PromiseBase::~PromiseBase() {
    // The Lifetime belongs to the owner, so the pointer is followed only while the owner's token
    // is alive.
    if (lifetime_ != nullptr && !owner_.expired()) std::erase(lifetime_->frames, this);
}

void PromiseBase::Register(Lifetime* lifetime) {
    lifetime_ = lifetime;
    if (lifetime_ != nullptr) lifetime_->frames.push_back(this);
}

void Lifetime::DropFrames() {
    // Makes OwnerGone true for the frames registered here even though the owner's token has not
    // expired yet.
    dropping = true;
    // Freeing a frame removes its promise from frames, so the loop walks a copy and checks the
    // live list before touching a pointer.
    const auto snapshot = frames;
    for (PromiseBase* p : snapshot) {
        // An earlier drop may have freed this one (a canceled awaiter bound to the same owner).
        if (std::find(frames.begin(), frames.end(), p) == frames.end()) continue;
        auto guard = p->guard_.lock();
        if (!guard || !guard->frame) continue;  // running, not suspended
        // Locked before DropFrame frees p. For a plain Delay two references are then left, this
        // one and the one in the timer's source, so the timer is stopped; a Task kept elsewhere
        // makes three and the timer runs on.
        auto waited = p->waited_.lock();
        // Cleared so that neither the guard's destructor nor a late resumer touches the freed
        // frame.
        guard->frame = nullptr;
        p->DropFrame();
        // Nobody else holds the awaited task: stop the work that would complete it.
        if (waited && waited.use_count() <= 2) waited->DisposeProducer();
    }
}

}  // namespace detail

Task<void> WhenAll(std::vector<Task<void>> tasks) {
    std::vector<std::shared_ptr<detail::TaskStateBase>> states;
    for (const auto& t : tasks) states.push_back(t.State());
    return detail::WhenAllStates(std::move(states));
}

void FireAndForget(Task<void> task, std::string_view what) {
    // Copied, since the text behind the view may be gone when the task ends.
    std::string label(what);
    task.ContinueWith([task, label] {
        if (task.IsFaulted()) LogException(task.Exception(), label);
    });
}

Task<void> Delay(int ms) {
    if (ms <= 0) return NextFrame();
    CompletionSource<void> source;
    Subscription timer = Timer::Once(ms, [source]() mutable { source.TrySetResult(); });
    Task<void> task = source.GetTask();
    // Lets DropFrames cancel the timer when the only coroutine waiting on this delay is dropped.
    task.State()->SetProducer([timer] { timer.Dispose(); });
    return task;
}

}  // namespace engine
