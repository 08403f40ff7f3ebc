/*
 * Moves tweens along their timelines and runs their callbacks. UpdateTweens calls Advance on each
 * live top-level tween, and Advance hands an absolute position to Goto, which works out the loop
 * and calls ApplyLoop. A sequence is itself a tween whose ApplyLoop calls Goto on its members, so
 * they leave the manager's list and follow the sequence alone. Callbacks can kill the tween that
 * runs them, which is why alive is tested again after they fire.
 */
#include "engine/Tween.hpp"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/Handle.hpp"
#include "engine/Log.hpp"
#include "engine/Time.hpp"

namespace engine {
namespace detail {

// --- TweenCore -----------------------------------------------------------------------------

double TweenCore::FullDuration() const { return delay + LoopDuration() * (loops < 0 ? 1 : loops); }

// Exceptions stop here, so a throwing callback neither ends the tween nor skips the steps after
// it.
void TweenCore::Fire(const std::function<void()>& callback) {
    if (!callback) return;
    auto copy = callback;  // the callback may replace itself
    try {
        copy();
    } catch (...) {
        LogException(std::current_exception(), "a tween callback");
    }
}

// Takes a position that includes the delay. Going backward fires no onStepComplete.
void TweenCore::Goto(double to, bool forward) {
    if (!alive) return;
    // A target freed since the manager's last pass (a sequence member, or a kill-and-complete
    // between frames) is never read or written: the tween just dies.
    if (TargetGone()) {
        Kill(false);
        return;
    }
    if (to < delay) {
        // Stepping back into the delay puts the target on its start value; moving forward through
        // the delay touches nothing.
        if (started && !forward) {
            lastLoop = 0;
            ApplyLoop(0, false);
        }
        position = to;
        return;
    }
    if (!started) {
        started = true;
        Startup();
        Fire(onStart);
        if (!alive) return;
    }
    const double t = to - delay;
    const double d = LoopDuration();
    int loopIndex = 0;
    double local = 0;
    if (d > 0) {
        // With d = 2 and 3 loops, t = 4 gives k = 2, local = 0, which becomes k = 1, local = 2,
        // the end of the second loop. t = 6.5 gives k = 3, past the last loop, and is held at k =
        // 2, local = 2.
        double k = std::floor(t / d);
        local = t - k * d;
        if (local <= 1e-12 && k >= 1) {  // an exact boundary ends the loop before it
            k -= 1;
            local = d;
        }
        if (loops >= 0 && k >= loops) {
            k = loops - 1;
            local = d;
        }
        loopIndex = static_cast<int>(std::min(k, static_cast<double>(INT_MAX)));
    } else if (loops > 0) {
        loopIndex = loops - 1;
    }
    // Odd yoyo loops run backward: with d = 2, local 0.5 in loop 1 is applied as 1.5.
    const bool reversed = loopType == LoopType::Yoyo && loopIndex % 2 == 1;
    const bool restarted = forward && loopType == LoopType::Restart && loopIndex > lastLoop;
    if (forward) {
        // One large step from loop 0 to loop 2 fires this twice. The end of the last loop is not
        // counted here.
        for (int i = lastLoop; i < loopIndex && alive; ++i) Fire(onStepComplete);
    }
    lastLoop = loopIndex;
    position = to;
    if (!alive) return;
    ApplyLoop(reversed ? d - local : local, restarted);
    Fire(onUpdate);
}

void TweenCore::Advance(double dt) {
    if (!alive || !playing) return;
    const double next = position + dt;
    // Stopping exactly at the full duration makes a long frame land on the end value. Endless
    // tweens never take this branch.
    if (loops >= 0 && next >= FullDuration()) {
        Goto(FullDuration(), true);
        if (alive) Finish();
        return;
    }
    Goto(next, true);
}

void TweenCore::Finish() {
    complete = true;
    Fire(onComplete);
    if (!alive) return;
    if (autoKill) {
        Kill(false);
    } else {
        // Without auto-kill the tween stays alive but paused, so it can be rewound and played
        // again.
        playing = false;
    }
}

void TweenCore::Kill(bool completeFirst) {
    if (!alive) return;
    // A tween whose target is gone runs none of the user's callbacks: they would reach it.
    const bool targetGone = TargetGone();
    if (completeFirst && !complete && !targetGone) {
        // For an endless tween the full duration counts one loop, so it ends where its first loop
        // does.
        Goto(FullDuration(), true);
        if (!alive) return;
        complete = true;
        Fire(onComplete);
        if (!alive) return;
    }
    // Cleared before any further callback, so a Kill made from onKill or by a member returns at
    // once.
    alive = false;
    playing = false;
    OnKilled();
    if (!targetGone) Fire(onKill);
    // Callbacks often hold the tween's own handle: drop them to free it.
    onStart = onUpdate = onStepComplete = onComplete = onKill = nullptr;
    auto waiters = std::move(killWaiters_);
    killWaiters_.clear();
    for (auto& w : waiters) {
        // Dying with its target is no success for whoever awaits it.
        if (targetGone) {
            w.TrySetException(std::make_exception_ptr(MissingReference()));
        } else {
            w.TrySetResult();
        }
    }
}

// started stays true, so playing again neither repeats Startup nor fires onStart a second time.
void TweenCore::Rewind(bool includeDelay) {
    if (!alive) return;
    const double to = includeDelay ? 0 : delay;
    if (started) Goto(to, false);
    position = to;
    lastLoop = 0;
    complete = false;
    playing = false;
}

Task<void> TweenCore::WaitForKill() {
    if (!alive) return CompletedTask();
    killWaiters_.emplace_back();
    return killWaiters_.back().GetTask();
}

// --- SequenceCore --------------------------------------------------------------------------

void SequenceCore::Insert(double at, std::shared_ptr<TweenCore> member) {
    // A sequence holding itself would recurse without end in Goto.
    if (!member || !member->alive || member.get() == this) return;
    at = std::max(0.0, at);
    // Makes UpdateTweens skip the member and drop it from its list, or it would be advanced twice
    // per frame.
    member->nested = true;
    member->playing = true;
    Item item;
    item.start = at;
    item.tween = member;
    item.order = items_.size();
    items_.push_back(std::move(item));
    // Measured now, so a delay or loop count changed on the member later does not lengthen the
    // sequence. A member of length 2.5 inserted at 1 needs 3.5.
    duration_ = std::max(duration_, at + member->FullDuration());
    lastStart_ = at;
    Sort();
}

void SequenceCore::InsertCallback(double at, std::function<void()> fn) {
    at = std::max(0.0, at);
    Item item;
    item.start = at;
    item.callback = std::move(fn);
    item.order = items_.size();
    items_.push_back(std::move(item));
    duration_ = std::max(duration_, at);
    lastStart_ = at;
    Sort();
}

void SequenceCore::Append(std::shared_ptr<TweenCore> member) { Insert(duration_, std::move(member)); }

void SequenceCore::Join(std::shared_ptr<TweenCore> member) { Insert(lastStart_, std::move(member)); }

void SequenceCore::AppendInterval(double seconds) {
    // A Join after an interval starts with the gap, not after it.
    lastStart_ = duration_;
    duration_ += std::max(0.0, seconds);
}

void SequenceCore::Sort() {
    // Stability matters: members with equal starts keep insertion order, which decides who writes
    // a shared value last.
    std::stable_sort(items_.begin(), items_.end(), [](const Item& a, const Item& b) { return a.start < b.start; });
}

void SequenceCore::ApplyLoop(double local, bool restarted) {
    const double d = LoopDuration();
    // The sequence's ease bends its time: with d = 4 and local = 1, an eased result of 0.5 puts
    // the members at 2.
    const double to = d > 0 ? Evaluate(ease, static_cast<float>(local / d)) * d : local;
    // Going back to 0 clears the fired and done flags, so members and callbacks run again in the
    // new loop.
    if (restarted) MoveMembers(0);
    MoveMembers(to);
}

void SequenceCore::MoveMembers(double to) {
    if (to >= at_) {
        // Forward, earliest slot first: a later member on the same value wins.
        for (std::size_t i = 0; i < items_.size() && alive; ++i) {
            if (items_[i].start > to) break;
            if (!items_[i].tween) {
                if (!items_[i].fired) {
                    items_[i].fired = true;
                    auto fn = items_[i].callback;
                    Fire(fn);
                }
                continue;
            }
            // The copy keeps the member alive if a callback kills the sequence and empties items_.
            auto member = items_[i].tween;
            if (!member->alive || member->doneInSequence) continue;
            const double full = member->FullDuration();
            // A member of length 2 starting at 1 gets 1.5 when the sequence is at 2.5, and its
            // full 2 when it is at 4.
            const double local = std::min(to - items_[i].start, full);
            member->Goto(local, true);
            if (local >= full && member->alive) {
                // A done member is left alone, so it cannot overwrite a later one on the same
                // value. It is not killed, because the sequence may move back over it.
                member->doneInSequence = true;
                member->complete = true;
                member->Fire(member->onComplete);
            }
        }
    } else {
        // Backward, latest slot first, so the earliest member's start value is what remains.
        for (std::size_t i = items_.size(); i-- > 0 && alive;) {
            if (!items_[i].tween) {
                if (items_[i].start >= to) items_[i].fired = false;  // one at `to` fires again going forward
                continue;
            }
            auto member = items_[i].tween;
            // A member that never started has written nothing, so there is nothing to restore.
            if (!member->alive || !member->started) continue;
            const double local = std::clamp(to - items_[i].start, 0.0, member->FullDuration());
            member->Goto(local, false);
            member->doneInSequence = false;
            member->complete = false;
        }
    }
    at_ = to;
}

void SequenceCore::OnKilled() {
    // Emptied first, so callbacks of dying members that reach this sequence find no items.
    auto items = std::move(items_);
    items_.clear();
    for (auto& item : items) {
        if (item.tween) item.tween->Kill(false);
    }
}

// --- manager -------------------------------------------------------------------------------

namespace {

struct Tweens {
    std::vector<std::shared_ptr<TweenCore>> active;
};

Tweens& TheTweens() {
    static Tweens* tweens = new Tweens;
    return *tweens;
}

}  // namespace

void AddTween(std::shared_ptr<TweenCore> tween) { TheTweens().active.push_back(std::move(tween)); }

void UpdateTweens() {
    auto& active = TheTweens().active;
    const double dt = Time::DeltaTime();
    const double unscaled = Time::UnscaledDeltaTime();
    // Fixed before the loop, so tweens added by callbacks get their first step next frame.
    const std::size_t count = active.size();
    for (std::size_t i = 0; i < count; ++i) {
        auto tween = active[i];  // callbacks may add tweens, which moves the list
        if (!tween->alive || tween->nested) continue;
        if (tween->TargetGone()) {
            tween->Kill(false);
            continue;
        }
        try {
            tween->Advance(tween->ignoreTimeScale ? unscaled : dt);
        } catch (...) {
            LogException(std::current_exception(), "a tween");
            // Fire already catches what callbacks throw; anything else escaping Advance would
            // likely repeat each frame, so the tween ends.
            tween->Kill(false);
        }
    }
    std::erase_if(active, [](const std::shared_ptr<TweenCore>& t) { return !t->alive || t->nested; });
}

void ClearTweensForTests() {
    auto dropped = std::move(TheTweens().active);
    TheTweens().active.clear();
}

}  // namespace detail

// --- handles -------------------------------------------------------------------------------

Sequence& Sequence::Append(const Tween& t) {
    if (seq_) seq_->Append(t.Core());
    return *this;
}

Sequence& Sequence::Join(const Tween& t) {
    if (seq_) seq_->Join(t.Core());
    return *this;
}

Sequence& Sequence::Insert(double seconds, const Tween& t) {
    if (seq_) seq_->Insert(seconds, t.Core());
    return *this;
}

Sequence& Sequence::AppendInterval(double seconds) {
    if (seq_) seq_->AppendInterval(seconds);
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> fn) {
    if (seq_) seq_->InsertCallback(seq_->LoopDuration(), std::move(fn));
    return *this;
}

Sequence& Sequence::InsertCallback(double seconds, std::function<void()> fn) {
    if (seq_) seq_->InsertCallback(seconds, std::move(fn));
    return *this;
}

Sequence NewSequence() {
    auto core = std::make_shared<detail::SequenceCore>();
    // Registered while still empty, so the next UpdateTweens pass already advances it.
    detail::AddTween(core);
    return Sequence(core);
}

int KillTweensOf(const void* target, bool complete) {
    // Tweens without a key hold null, so a null target would match all of them.
    if (target == nullptr) return 0;
    std::vector<std::shared_ptr<detail::TweenCore>> found;
    for (const auto& t : detail::TheTweens().active) {
        if (t->alive && !t->nested && !t->TargetGone() && t->targetKey == target) found.push_back(t);
    }
    // Killing waits until the search is over, because callbacks may add tweens and move the list
    // being walked.
    for (auto& t : found) t->Kill(complete);
    return static_cast<int>(found.size());
}

// Paused tweens count too, since only alive and nested are tested.
int RunningTweenCount() {
    int n = 0;
    for (const auto& t : detail::TheTweens().active) {
        if (t->alive && !t->nested) ++n;
    }
    return n;
}

bool IsTweening(const void* target) {
    for (const auto& t : detail::TheTweens().active) {
        if (t->alive && !t->nested && !t->TargetGone() && t->targetKey == target) return true;
    }
    return false;
}

}  // namespace engine
