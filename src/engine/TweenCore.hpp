#pragma once
// The engine's tween machinery behind engine::Tween and engine::Sequence (not for game code).
//
// A tween's position runs from 0 over its delay, then over its loops. Value tweens read their
// start value when the position first passes the delay; sequences drive their members by
// position, so a member starts when its slot begins.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Ease.hpp"
#include "engine/Math.hpp"
#include "engine/Task.hpp"

namespace engine {

enum class LoopType { Restart, Yoyo };

namespace detail {

class TweenCore : public std::enable_shared_from_this<TweenCore> {
public:
    TweenCore() = default;
    TweenCore(const TweenCore&) = delete;
    TweenCore& operator=(const TweenCore&) = delete;
    virtual ~TweenCore() = default;

    // One loop, without the delay.
    virtual double LoopDuration() const = 0;
    // Delay plus every loop (an endless tween counts one loop here, as a sequence member does).
    double FullDuration() const;

    // Moves to `position` (delay included), applying values and firing callbacks.
    void Goto(double position, bool forward);
    // One frame of the tween manager.
    void Advance(double dt);
    void Kill(bool complete);
    void Rewind(bool includeDelay);
    bool TargetGone() const { return hasTarget && target.expired(); }
    void Fire(const std::function<void()>& callback);
    Task<void> WaitForKill();

    // settings
    double delay = 0;
    int loops = 1;  // -1: endless
    LoopType loopType = LoopType::Restart;
    Ease ease = kDefaultEase;
    bool autoKill = true;
    bool ignoreTimeScale = false;
    const void* targetKey = nullptr;
    std::weak_ptr<void> target;
    bool hasTarget = false;
    std::function<void()> onStart, onUpdate, onStepComplete, onComplete, onKill;

    // state
    bool alive = true;
    bool playing = true;
    bool started = false;
    bool complete = false;
    bool nested = false;       // a member of a sequence, driven by it
    bool doneInSequence = false;
    double position = 0;
    int lastLoop = 0;

protected:
    virtual void Startup() {}
    // `local` in 0..LoopDuration(), already turned for a backward yoyo loop; `restarted`: a new
    // Restart loop began (sequences reset their members first).
    virtual void ApplyLoop(double local, bool restarted) = 0;
    virtual void OnKilled() {}

private:
    void Finish();
    std::vector<CompletionSource<void>> killWaiters_;
};

template <class T>
class ValueTween final : public TweenCore {
public:
    ValueTween(std::function<T()> getter, std::function<void(T)> setter, T end, double duration)
        : getter_(std::move(getter)), setter_(std::move(setter)), end_(end), duration_(duration) {}

    double LoopDuration() const override { return duration_; }

protected:
    void Startup() override { start_ = getter_(); }
    void ApplyLoop(double local, bool) override {
        if (TargetGone()) return;
        float t = duration_ > 0 ? static_cast<float>(local / duration_) : 1.0f;
        setter_(LerpUnclamped(start_, end_, Evaluate(ease, t)));
    }

private:
    std::function<T()> getter_;
    std::function<void(T)> setter_;
    T start_{};
    T end_;
    double duration_;
};

class SequenceCore final : public TweenCore {
public:
    SequenceCore() { ease = Ease::Linear; }

    double LoopDuration() const override { return duration_; }
    void Insert(double at, std::shared_ptr<TweenCore> member);
    void InsertCallback(double at, std::function<void()> fn);
    void Append(std::shared_ptr<TweenCore> member);
    void Join(std::shared_ptr<TweenCore> member);
    void AppendInterval(double seconds);

protected:
    void ApplyLoop(double local, bool restarted) override;
    void OnKilled() override;

private:
    struct Item {
        double start = 0;
        std::shared_ptr<TweenCore> tween;  // null for a callback
        std::function<void()> callback;
        bool fired = false;
        std::size_t order = 0;
    };
    void MoveMembers(double to);
    void Sort();

    std::vector<Item> items_;  // by start, then insertion
    double duration_ = 0;
    double lastStart_ = 0;
    double at_ = 0;  // the position the members were last moved to
};

// The manager's list of running top-level tweens.
void AddTween(std::shared_ptr<TweenCore> tween);
void UpdateTweens();
void ClearTweensForTests();

}  // namespace detail
}  // namespace engine
