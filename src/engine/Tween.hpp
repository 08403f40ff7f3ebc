#pragma once
// Tweens and sequences on the frame loop (main thread, scaled time unless told otherwise).
//
//   auto t = engine::To<float>(group, [&] { return group.alpha; }, [&](float a) { group.alpha = a; },
//                              0.0f, 0.5f)
//                .SetEase(engine::Ease::InOutSine).SetDelay(1.5).OnComplete([] { ... });
//   auto seq = engine::NewSequence();
//   seq.Append(fadeIn).Join(scaleUp).AppendInterval(0.05).Append(fadeOut);
//   co_await seq;                  // resumes when it is killed (completion kills it too)
//
// - A tween plays as soon as it is made; it reads its start value when it really starts (after
//   its delay, or when its slot in a sequence begins).
// - A tween bound to a target object (a component or scene object) dies with it: it is killed
//   without completing, runs none of its callbacks and never touches the target again; a task
//   awaiting it fails with MissingReference. A new object at a dead target's address is not
//   its target (KillTweensOf, IsTweening).
// - Completion kills a tween (auto-kill), firing OnComplete then OnKill; Kill(false) fires OnKill only.
// - A handle to a dead tween is harmless: every call does nothing, IsActive() is false.
// - Each On... callback replaces the previous one of its kind.
// - The default ease is kDefaultEase (OutQuad); a sequence's own ease is Linear.

#include <functional>
#include <memory>
#include <type_traits>

#include "engine/TweenCore.hpp"

namespace engine {

template <class Self>
class TweenOps {
public:
    bool IsActive() const { return core_ && core_->alive; }
    bool IsPlaying() const { return IsActive() && core_->playing; }
    // Reached its end (also true after the auto-kill that follows).
    bool IsComplete() const { return core_ && core_->complete; }
    // Delay plus every loop (one loop for an endless tween).
    double Duration() const { return core_ ? core_->FullDuration() : 0; }
    double Elapsed() const { return core_ ? core_->position : 0; }
    const void* Target() const { return core_ ? core_->targetKey : nullptr; }

    Self& SetEase(Ease ease) { return Set([&](auto& c) { c.ease = ease; }); }
    Self& SetDelay(double seconds) { return Set([&](auto& c) { c.delay = seconds > 0 ? seconds : 0; }); }
    // loops: -1 for endless.
    Self& SetLoops(int loops, LoopType type = LoopType::Restart) {
        return Set([&](auto& c) {
            c.loops = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
            c.loopType = type;
        });
    }
    Self& SetAutoKill(bool autoKill) { return Set([&](auto& c) { c.autoKill = autoKill; }); }
    Self& SetIgnoreTimeScale(bool ignore) { return Set([&](auto& c) { c.ignoreTimeScale = ignore; }); }
    // The key KillTweensOf finds it by.
    Self& SetTarget(const void* key) { return Set([&](auto& c) { c.targetKey = key; }); }
    // Binds it to `owner`'s life (a component or scene object): it dies with it.
    template <class Owner>
        requires detail::LifetimeOwner<Owner>
    Self& SetLink(Owner& owner) {
        return Set([&](auto& c) {
            c.target = owner.LifetimeToken();
            c.hasTarget = true;
            if (c.targetKey == nullptr) c.targetKey = &owner;
        });
    }
    Self& OnStart(std::function<void()> fn) { return Set([&](auto& c) { c.onStart = std::move(fn); }); }
    Self& OnUpdate(std::function<void()> fn) { return Set([&](auto& c) { c.onUpdate = std::move(fn); }); }
    Self& OnStepComplete(std::function<void()> fn) { return Set([&](auto& c) { c.onStepComplete = std::move(fn); }); }
    Self& OnComplete(std::function<void()> fn) { return Set([&](auto& c) { c.onComplete = std::move(fn); }); }
    Self& OnKill(std::function<void()> fn) { return Set([&](auto& c) { c.onKill = std::move(fn); }); }

    void Play() const {
        if (IsActive()) core_->playing = true;
    }
    void Pause() const {
        if (IsActive()) core_->playing = false;
    }
    // Kills it; with `complete`, first moves it to its end and fires OnComplete.
    void Kill(bool complete = false) const {
        if (IsActive()) core_->Kill(complete);
    }
    // Moves it to its end, fires OnComplete, and (auto-kill) kills it.
    void Complete() const { Kill(true); }
    // Back to the start (before the delay unless `includeDelay` is false), targets at their
    // start values, paused.
    void Rewind(bool includeDelay = true) const {
        if (IsActive()) core_->Rewind(includeDelay);
    }
    void Restart() const {
        Rewind();
        Play();
    }

    // Completes when the tween is killed (completion included); at once when it is dead already.
    Task<void> WaitForKill() const { return core_ ? core_->WaitForKill() : CompletedTask(); }
    detail::TaskAwaiter<void> operator co_await() const { return WaitForKill().operator co_await(); }

    const std::shared_ptr<detail::TweenCore>& Core() const { return core_; }

protected:
    TweenOps() = default;
    explicit TweenOps(std::shared_ptr<detail::TweenCore> core) : core_(std::move(core)) {}
    template <class F>
    Self& Set(F&& f) {
        if (core_) f(*core_);
        return static_cast<Self&>(*this);
    }
    std::shared_ptr<detail::TweenCore> core_;
};

class Tween : public TweenOps<Tween> {
public:
    Tween() = default;
    explicit Tween(std::shared_ptr<detail::TweenCore> core) : TweenOps(std::move(core)) {}
};

class Sequence : public TweenOps<Sequence> {
public:
    Sequence() = default;
    explicit Sequence(std::shared_ptr<detail::SequenceCore> core) : TweenOps(core), seq_(std::move(core)) {}
    operator Tween() const { return Tween(core_); }

    // At the end.
    Sequence& Append(const Tween& t);
    Sequence& Append(const Sequence& s) { return Append(Tween(s)); }
    // At the start of the member added just before (tween, interval or callback).
    Sequence& Join(const Tween& t);
    Sequence& Join(const Sequence& s) { return Join(Tween(s)); }
    // At `seconds` from the sequence's start.
    Sequence& Insert(double seconds, const Tween& t);
    Sequence& AppendInterval(double seconds);
    Sequence& AppendCallback(std::function<void()> fn);
    Sequence& InsertCallback(double seconds, std::function<void()> fn);

private:
    std::shared_ptr<detail::SequenceCore> seq_;
};

// A new, empty sequence, playing.
Sequence NewSequence();

template <class T>
concept Tweenable = std::is_same_v<T, float> || std::is_same_v<T, Vector2> || std::is_same_v<T, Vector3> ||
                    std::is_same_v<T, Color>;

// A tween of a value from what `getter` gives when it starts to `end` over `duration` seconds.
template <Tweenable T>
Tween To(std::function<T()> getter, std::function<void(T)> setter, T end, double duration) {
    auto core = std::make_shared<detail::ValueTween<T>>(std::move(getter), std::move(setter), end,
                                                       duration > 0 ? duration : 0);
    detail::AddTween(core);
    return Tween(core);
}

// The same, bound to `target` (anything with LifetimeToken(): a component or scene object):
// it dies with the target and KillTweensOf(&target) finds it.
template <Tweenable T, class Target>
    requires detail::LifetimeOwner<Target>
Tween To(Target& target, std::function<T()> getter, std::function<void(T)> setter, T end, double duration) {
    Tween t = To<T>(std::move(getter), std::move(setter), end, duration);
    t.Core()->target = target.LifetimeToken();
    t.Core()->hasTarget = true;
    t.Core()->targetKey = &target;
    return t;
}

// Kills every running top-level tween whose target key is `target`; returns how many.
int KillTweensOf(const void* target, bool complete = false);
// Running top-level tweens.
int RunningTweenCount();
bool IsTweening(const void* target);

}  // namespace engine
