#pragma once
// Awaitable tasks on C++20 coroutines.
//
//   engine::Task<int> LoadCount() { co_await engine::Delay(100); co_return 3; }
//   engine::Task<void> Run() { int n = co_await LoadCount(); ... }
//
// - A Task starts at once (it is eager) and runs until its first suspension.
// - `co_await task` gives its value or rethrows its failure; a canceled task throws TaskCanceled.
// - An awaiter that had to suspend resumes on the main thread: inline when the task completes
//   there, through the main-thread queue when it completes on another thread.
// - A coroutine that is a member of a component (any class with LifetimeToken()) is bound to
//   that object: when it would resume after the object was destroyed, its frame is dropped
//   instead (the code after the await never runs) and its own task ends canceled. A component
//   or scene object being destroyed frees the frames of its coroutines suspended on a task
//   during its teardown, while it still exists (their locals' destructors may still use it);
//   a Delay nothing else waits on is disposed with them.
// - A lambda coroutine is bound the same way when started with StartBound (see there).
// - When nobody can complete a task any more (its CompletionSource was dropped, or the
//   coroutine frame it stood for was dropped), it ends canceled: its awaiters resume with
//   TaskCanceled, so their catch blocks and scope guards run.
// - A default-constructed Task<void> counts as completed; other default tasks are empty and
//   awaiting one throws std::logic_error.

#include <concepts>
#include <coroutine>
#include <cstddef>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

class TaskCanceled : public std::runtime_error {
public:
    TaskCanceled() : std::runtime_error("The task was canceled.") {}
};

enum class TaskStatus { Running, Succeeded, Faulted, Canceled };

template <class T>
class Task;

namespace detail {

class PromiseBase;

// What the lifetime token of a component or scene object points at: the coroutine frames
// bound to it, dropped at its teardown. Main thread only.
struct Lifetime {
    std::vector<PromiseBase*> frames;
    bool dropping = false;
    // Frees every bound frame suspended on a task (their tasks end canceled).
    void DropFrames();
};

// Runs `work` in order on the main thread: at once when called there, else queued.
void RunOnMainThread(std::vector<std::function<void()>>&& work);
bool IsCanceledError(const std::exception_ptr& error);

class TaskStateBase {
public:
    TaskStateBase() = default;
    TaskStateBase(const TaskStateBase&) = delete;
    TaskStateBase& operator=(const TaskStateBase&) = delete;
    ~TaskStateBase() = default;

    TaskStatus Status() const;
    bool IsDone() const { return Status() != TaskStatus::Running; }
    bool IsAbandoned() const;
    std::exception_ptr Error() const;

    // Arranges for `fn` to run on the main thread once the task is done. Returns false, without
    // keeping `fn`, when the task is done already. On an abandoned task `fn` is dropped.
    bool AddContinuation(std::function<void()> fn);

    bool TrySetException(std::exception_ptr error);
    bool TrySetCanceled();
    // Nobody can complete the task any more: it ends canceled (its awaiters see TaskCanceled).
    void Abandon();

    // `dispose` stops the work that would complete the task (a timer); DisposeProducer runs it
    // once nothing waits on the task any more.
    void SetProducer(std::function<void()> dispose);
    void DisposeProducer();

protected:
    template <class Store>
    bool Complete(TaskStatus status, std::exception_ptr error, Store&& store) {
        std::vector<std::function<void()>> continuations;
        std::function<void()> producer;
        {
            std::lock_guard lock(mutex_);
            if (status_ != TaskStatus::Running) return false;
            store();
            error_ = std::move(error);
            status_ = status;
            continuations.swap(continuations_);
            producer.swap(producer_);
        }
        if (!continuations.empty()) RunOnMainThread(std::move(continuations));
        return true;
    }
    void RethrowIfNotSucceeded() const;

    mutable std::mutex mutex_;
    TaskStatus status_ = TaskStatus::Running;
    bool abandoned_ = false;
    std::exception_ptr error_;
    std::vector<std::function<void()>> continuations_;
    std::function<void()> producer_;
};

template <class T>
class TaskState : public TaskStateBase {
public:
    bool TrySetResult(T value) {
        return Complete(TaskStatus::Succeeded, nullptr, [&] { value_.emplace(std::move(value)); });
    }
    const T& Get() const {
        RethrowIfNotSucceeded();
        return *value_;
    }
    // Moves the value out (for a value that cannot be copied); it can be taken once.
    T Take() {
        RethrowIfNotSucceeded();
        std::lock_guard lock(mutex_);
        if (!value_) throw std::logic_error("the task's value was taken already");
        T value = std::move(*value_);
        value_.reset();
        return value;
    }

private:
    std::optional<T> value_;
};

template <>
class TaskState<void> : public TaskStateBase {
public:
    bool TrySetResult() { return Complete(TaskStatus::Succeeded, nullptr, [] {}); }
    void Get() const { RethrowIfNotSucceeded(); }
};

template <class T>
concept LifetimeOwner = requires(const T& owner) {
    { owner.LifetimeToken() } -> std::convertible_to<std::weak_ptr<void>>;
};

template <class T>
concept FrameOwner = requires(const T& owner) {
    { owner.LifetimeScope() } -> std::same_as<Lifetime&>;
};

struct FrameGuard;

// The owner StartBound hands to the next coroutine promise made on this thread.
struct PendingBinding {
    bool set = false;
    std::weak_ptr<void> owner;
    Lifetime* lifetime = nullptr;
    std::shared_ptr<void> keep;
};
PendingBinding& NextBinding();

class PromiseBase {
public:
    // A member coroutine receives its object first: bind the coroutine to that object's life.
    template <class Self, class... Args>
        requires LifetimeOwner<std::remove_cvref_t<Self>>
    explicit PromiseBase(Self& self, Args&...) : owner_(self.LifetimeToken()), bound_(true) {
        if constexpr (FrameOwner<std::remove_cvref_t<Self>>) Register(&self.LifetimeScope());
        // Made first by a closure StartBound runs: keep the closure, and bind no later frame.
        auto& next = NextBinding();
        if (next.set) {
            keep_ = std::move(next.keep);
            next = {};
        }
    }
    template <class... Args>
    explicit PromiseBase(Args&...) {
        auto& next = NextBinding();
        if (!next.set) return;
        next.set = false;
        owner_ = std::move(next.owner);
        bound_ = true;
        keep_ = std::move(next.keep);
        Register(next.lifetime);
    }
    PromiseBase(const PromiseBase&) = delete;
    PromiseBase& operator=(const PromiseBase&) = delete;
    virtual ~PromiseBase();

    std::suspend_never initial_suspend() noexcept { return {}; }
    void unhandled_exception() noexcept { error_ = std::current_exception(); }
    bool OwnerGone() const { return bound_ && (owner_.expired() || (lifetime_ != nullptr && lifetime_->dropping)); }

    // Called when the frame suspends on a task.
    void SuspendedOn(const std::shared_ptr<FrameGuard>& guard, const std::shared_ptr<TaskStateBase>& waited) {
        if (!bound_) return;
        guard_ = guard;
        waited_ = waited;
    }

protected:
    friend struct Lifetime;
    void Register(Lifetime* lifetime);
    // Frees the frame unresumed; its task ends canceled.
    virtual void DropFrame() noexcept = 0;

    std::weak_ptr<void> owner_;
    bool bound_ = false;
    Lifetime* lifetime_ = nullptr;  // valid while owner_ has not expired
    std::weak_ptr<FrameGuard> guard_;
    std::weak_ptr<TaskStateBase> waited_;
    std::shared_ptr<void> keep_;  // the closure of a lambda coroutine started with StartBound
    std::exception_ptr error_;
};

template <class T>
class TaskPromise;

template <class T>
struct FinalAwaiter {
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<TaskPromise<T>> h) noexcept { h.promise().Finish(h); }
    void await_resume() const noexcept {}
};

template <class T>
class TaskPromiseStorage : public PromiseBase {
public:
    using PromiseBase::PromiseBase;
    void return_value(T value) { value_.emplace(std::move(value)); }

protected:
    // Static: it runs after the coroutine frame holding this promise has been freed.
    static void Publish(const std::shared_ptr<TaskState<T>>& state, std::optional<T>& value) {
        state->TrySetResult(std::move(*value));
    }
    std::optional<T> value_;
};

template <>
class TaskPromiseStorage<void> : public PromiseBase {
public:
    using PromiseBase::PromiseBase;
    void return_void() noexcept {}

protected:
    struct None {};
    static void Publish(const std::shared_ptr<TaskState<void>>& state, std::optional<None>&) { state->TrySetResult(); }
    std::optional<None> value_;
};

template <class T>
class TaskPromise : public TaskPromiseStorage<T> {
public:
    using TaskPromiseStorage<T>::TaskPromiseStorage;
    ~TaskPromise() {
        // Dropped while suspended: nobody will complete this task.
        if (state_) state_->Abandon();
    }

    Task<T> get_return_object();
    FinalAwaiter<T> final_suspend() noexcept { return {}; }

    // The frame is freed before anyone awaiting the task resumes.
    void Finish(std::coroutine_handle<TaskPromise> h) noexcept {
        auto state = std::move(state_);
        auto error = this->error_;
        auto value = std::move(this->value_);
        h.destroy();
        if (!error) {
            TaskPromiseStorage<T>::Publish(state, value);
        } else if (IsCanceledError(error)) {
            state->TrySetCanceled();
        } else {
            state->TrySetException(error);
        }
    }

    // The object the coroutine belongs to is gone: free the frame without resuming it.
    void DropAsCanceled(std::coroutine_handle<TaskPromise> h) noexcept {
        auto state = std::move(state_);
        h.destroy();
        state->TrySetCanceled();
    }

protected:
    void DropFrame() noexcept override { DropAsCanceled(std::coroutine_handle<TaskPromise>::from_promise(*this)); }

private:
    std::shared_ptr<TaskState<T>> state_ = std::make_shared<TaskState<T>>();
};

template <class T>
struct IsTaskPromise : std::false_type {};
template <class T>
struct IsTaskPromise<TaskPromise<T>> : std::true_type {};

// Frees a suspended frame when its resumer is dropped without being called.
struct FrameGuard {
    std::coroutine_handle<> frame;
    explicit FrameGuard(std::coroutine_handle<> h) : frame(h) {}
    FrameGuard(const FrameGuard&) = delete;
    FrameGuard& operator=(const FrameGuard&) = delete;
    ~FrameGuard() {
        if (frame) frame.destroy();
    }
};

template <class P>
std::function<void()> MakeResumer(std::shared_ptr<FrameGuard> guard) {
    return [guard] {
        if (!guard->frame) return;
        auto typed = std::coroutine_handle<P>::from_address(guard->frame.address());
        guard->frame = nullptr;
        if constexpr (IsTaskPromise<P>::value) {
            if (typed.promise().OwnerGone()) {
                typed.promise().DropAsCanceled(typed);
                return;
            }
        }
        typed.resume();
    };
}

// Suspends `h` until `state` is done. The awaiter that calls this lives in the frame, which is
// freed right here when the task was abandoned: callers touch nothing of theirs afterwards.
template <class P, class S>
bool SuspendUntilDone(const std::shared_ptr<S>& state, std::coroutine_handle<P> h) {
    auto guard = std::make_shared<FrameGuard>(h);
    if constexpr (std::is_base_of_v<PromiseBase, P>) h.promise().SuspendedOn(guard, state);
    const bool suspended = state->AddContinuation(MakeResumer<P>(guard));
    // Done in the meantime (completed on another thread): resume at once, keep the frame.
    if (!suspended) guard->frame = nullptr;
    return suspended;
}

template <class T>
struct TaskAwaiter {
    std::shared_ptr<TaskState<T>> state;

    bool await_ready() const {
        if (!state) throw std::logic_error("awaiting an empty task");
        return state->IsDone();
    }
    template <class P>
    bool await_suspend(std::coroutine_handle<P> h) {
        auto keep = state;
        return SuspendUntilDone(keep, h);
    }
    T await_resume() const {
        if constexpr (std::is_copy_constructible_v<T>) {
            return state->Get();
        } else {
            return state->Take();
        }
    }
};

template <>
struct TaskAwaiter<void> {
    std::shared_ptr<TaskState<void>> state;

    bool await_ready() const { return !state || state->IsDone(); }
    template <class P>
    bool await_suspend(std::coroutine_handle<P> h) {
        auto keep = state;
        return SuspendUntilDone(keep, h);
    }
    void await_resume() const {
        if (state) state->Get();
    }
};

}  // namespace detail

template <class T>
class [[nodiscard]] Task {
public:
    using promise_type = detail::TaskPromise<T>;
    using value_type = T;

    Task() = default;
    explicit Task(std::shared_ptr<detail::TaskState<T>> state) : state_(std::move(state)) {}

    bool IsValid() const { return state_ != nullptr || std::is_void_v<T>; }
    TaskStatus Status() const {
        if (!state_) return std::is_void_v<T> ? TaskStatus::Succeeded : TaskStatus::Running;
        return state_->Status();
    }
    bool IsCompleted() const { return Status() != TaskStatus::Running; }
    bool IsCompletedSuccessfully() const { return Status() == TaskStatus::Succeeded; }
    bool IsFaulted() const { return Status() == TaskStatus::Faulted; }
    bool IsCanceled() const { return Status() == TaskStatus::Canceled; }
    // The failure of a faulted or canceled task, else null.
    std::exception_ptr Exception() const { return state_ ? state_->Error() : nullptr; }

    // The value of a completed task; rethrows its failure; throws std::logic_error while running.
    decltype(auto) Result() const {
        if constexpr (std::is_void_v<T>) {
            if (state_) state_->Get();
        } else {
            if (!state_) throw std::logic_error("empty task");
            return state_->Get();
        }
    }

    // Runs `fn` on the main thread once the task is done (at once there when it is done already).
    void ContinueWith(std::function<void()> fn) const {
        if (!state_) {
            std::vector<std::function<void()>> now;
            now.push_back(std::move(fn));
            detail::RunOnMainThread(std::move(now));
            return;
        }
        if (!state_->AddContinuation(fn)) {
            std::vector<std::function<void()>> now;
            now.push_back(std::move(fn));
            detail::RunOnMainThread(std::move(now));
        }
    }

    detail::TaskAwaiter<T> operator co_await() const { return {state_}; }

    // For the engine's combinators.
    const std::shared_ptr<detail::TaskState<T>>& State() const { return state_; }

private:
    std::shared_ptr<detail::TaskState<T>> state_;
};

template <class T>
Task<T> detail::TaskPromise<T>::get_return_object() {
    return Task<T>(state_);
}

namespace detail {

template <class T>
class CompletionSourceBase {
public:
    CompletionSourceBase() : completer_(std::make_shared<Completer>()) {}

    Task<T> GetTask() const { return Task<T>(completer_->state); }
    bool IsCompleted() const { return completer_->state->IsDone(); }

    bool TrySetException(std::exception_ptr error) { return completer_->state->TrySetException(std::move(error)); }
    void SetException(std::exception_ptr error) { Check(TrySetException(std::move(error))); }
    bool TrySetCanceled() { return completer_->state->TrySetCanceled(); }
    void SetCanceled() { Check(TrySetCanceled()); }

protected:
    struct Completer {
        std::shared_ptr<TaskState<T>> state = std::make_shared<TaskState<T>>();
        Completer() = default;
        Completer(const Completer&) = delete;
        Completer& operator=(const Completer&) = delete;
        ~Completer() { state->Abandon(); }
    };
    static void Check(bool set) {
        if (!set) throw std::logic_error("the task was completed already");
    }
    std::shared_ptr<Completer> completer_;
};

}  // namespace detail

// The producer side of a task. Copies share one task; it may be completed from any thread, once.
// When the last copy is dropped uncompleted, the task is abandoned (its awaiters never resume).
template <class T>
class CompletionSource : public detail::CompletionSourceBase<T> {
public:
    bool TrySetResult(T value) { return this->completer_->state->TrySetResult(std::move(value)); }
    void SetResult(T value) { this->Check(TrySetResult(std::move(value))); }
};

template <>
class CompletionSource<void> : public detail::CompletionSourceBase<void> {
public:
    bool TrySetResult() { return completer_->state->TrySetResult(); }
    void SetResult() { Check(TrySetResult()); }
};

template <class T>
Task<std::decay_t<T>> FromResult(T&& value) {
    CompletionSource<std::decay_t<T>> source;
    source.SetResult(std::forward<T>(value));
    return source.GetTask();
}

inline Task<void> CompletedTask() { return Task<void>(); }

template <class T = void>
Task<T> FromException(std::exception_ptr error) {
    CompletionSource<T> source;
    source.SetException(std::move(error));
    return source.GetTask();
}

template <class T = void>
Task<T> FromCanceled() {
    CompletionSource<T> source;
    source.SetCanceled();
    return source.GetTask();
}

namespace detail {
Task<void> WhenAllStates(std::vector<std::shared_ptr<TaskStateBase>> states);
}

// Completes when every task is done: faulted with the first failure in list order, else
// canceled when one was canceled, else with every value in list order.
template <class T>
    requires(!std::is_void_v<T>)
Task<std::vector<T>> WhenAll(std::vector<Task<T>> tasks) {
    std::vector<std::shared_ptr<detail::TaskStateBase>> states;
    for (const auto& t : tasks) {
        if (!t.State()) throw std::logic_error("WhenAll over an empty task");
        states.push_back(t.State());
    }
    CompletionSource<std::vector<T>> source;
    detail::WhenAllStates(std::move(states)).ContinueWith([source, tasks]() mutable {
        std::vector<T> values;
        values.reserve(tasks.size());
        for (const auto& t : tasks) {
            if (!t.IsCompletedSuccessfully()) break;
            values.push_back(t.Result());
        }
        if (values.size() == tasks.size()) {
            source.TrySetResult(std::move(values));
            return;
        }
        bool anyCanceled = false;
        for (const auto& t : tasks) {
            if (t.IsFaulted()) {
                source.TrySetException(t.Exception());
                return;
            }
            anyCanceled = anyCanceled || t.IsCanceled();
        }
        if (anyCanceled) source.TrySetCanceled();
    });
    return source.GetTask();
}

Task<void> WhenAll(std::vector<Task<void>> tasks);

template <class... Ts>
Task<void> WhenAll(const Task<Ts>&... tasks) {
    std::vector<std::shared_ptr<detail::TaskStateBase>> states;
    (states.push_back(tasks.State() ? std::shared_ptr<detail::TaskStateBase>(tasks.State()) : nullptr), ...);
    return detail::WhenAllStates(std::move(states));
}

// Runs `task` unobserved: a failure is logged (message, then stack trace) under `what`.
// A canceled task is not a failure and logs nothing.
void FireAndForget(Task<void> task, std::string_view what);

template <class T>
void FireAndForget(Task<T> task, std::string_view what) {
    auto state = task.State();
    if (!state) return;
    CompletionSource<void> relay;
    task.ContinueWith([task, relay]() mutable {
        if (task.IsFaulted()) {
            relay.TrySetException(task.Exception());
        } else if (task.IsCanceled()) {
            relay.TrySetCanceled();
        } else {
            relay.TrySetResult();
        }
    });
    FireAndForget(relay.GetTask(), what);
}

// Completes on the main thread once `ms` milliseconds of the frame clock have passed
// (0 or less: as NextFrame, never at once, so `while (!ready) co_await Delay(0);` lets frames run).
Task<void> Delay(int ms);

// Completes on the main thread in the next frame, before its Update pass.
Task<void> NextFrame();

// Completes on the main thread right after the next fixed step's FixedUpdate pass.
Task<void> NextFixedStep();

// Completes on the main thread at the end of the current frame (after drawing); called
// between frames, at the end of the next one.
Task<void> EndOfFrame();

// Starts a lambda coroutine bound to `owner` (a component or scene object), as a member
// coroutine is bound to its component: the closure moves into the coroutine's keeping (its
// captures live as long as the frame, a temporary closure is fine), and once the owner is
// destroyed the frame is dropped (at the owner's teardown, or when it would resume): the
// code after the await never runs and the returned task ends canceled.
//
//   engine::FireAndForget(engine::StartBound(*this, [this]() -> engine::Task<void> {
//       co_await engine::Delay(50);
//       ++blinks;                          // never runs once *this is destroyed
//   }), "Blink");
template <class Owner, class F>
    requires detail::LifetimeOwner<std::remove_const_t<Owner>> && std::invocable<F&>
std::invoke_result_t<F&> StartBound(Owner& owner, F closure) {
    auto keep = std::make_shared<F>(std::move(closure));
    struct Scope {
        detail::PendingBinding& next = detail::NextBinding();
        ~Scope() { next = {}; }
    } scope;
    scope.next.set = true;
    scope.next.owner = owner.LifetimeToken();
    if constexpr (detail::FrameOwner<std::remove_const_t<Owner>>) scope.next.lifetime = &owner.LifetimeScope();
    scope.next.keep = keep;
    return (*keep)();
}

}  // namespace engine
