/*
 * Runs a state machine over animation clips, steered by parameters that callers write by name or
 * by hash and that transitions read. Each Advance moves the current state's clock, fires the
 * events it passed, tells the behaviours, tries the transitions and then writes the pose of
 * whichever state is current by then. Play and transitions both change state through Enter.
 * Receivers and behaviours run in the middle of a step and may call back into the animator, so
 * lists are copied before they are walked and the current state is looked up again afterwards.
 */
#include "engine/animation/Animator.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

#include "engine/GameObject.hpp"
#include "engine/Time.hpp"
#include "engine/animation/StateMachineBehaviour.hpp"
#include "engine/world/Transform.hpp"

namespace engine {

void Animator::AddParameter(std::string name, AnimatorParameterType type) {
    if (Find(name) != nullptr) {
        return;
    }
    AnimatorControllerParameter parameter;
    parameter.name = std::move(name);
    parameter.type = type;
    parameters_.push_back(std::move(parameter));
}

// The pointer goes into parameters_, which AddParameter may reallocate, so use it at once and
// don't keep it.
AnimatorControllerParameter* Animator::Find(std::string_view name) {
    for (auto& p : parameters_) {
        if (p.name == name) return &p;
    }
    return nullptr;
}

const AnimatorControllerParameter* Animator::Find(std::string_view name) const {
    for (const auto& p : parameters_) {
        if (p.name == name) return &p;
    }
    return nullptr;
}

// The declared type isn't checked: each setter writes its own field. ConditionsHold reads intValue
// for an Int and floatValue otherwise, so SetFloat on an Int parameter doesn't affect a Greater
// test.
void Animator::SetFloat(std::string_view name, float value) {
    if (auto* p = Find(name)) p->floatValue = value;
}

void Animator::SetInteger(std::string_view name, int value) {
    if (auto* p = Find(name)) p->intValue = value;
}

void Animator::SetBool(std::string_view name, bool value) {
    if (auto* p = Find(name)) p->boolValue = value;
}

// The trigger stays set until a transition testing it is taken or it is cleared, so setting it
// twice before that counts once.
void Animator::SetTrigger(std::string_view name) {
    if (auto* p = Find(name)) p->boolValue = true;
}

void Animator::ResetTrigger(std::string_view name) {
    if (auto* p = Find(name)) p->boolValue = false;
}

float Animator::GetFloat(std::string_view name) const {
    const auto* p = Find(name);
    return p != nullptr ? p->floatValue : 0.0f;
}

int Animator::GetInteger(std::string_view name) const {
    const auto* p = Find(name);
    return p != nullptr ? p->intValue : 0;
}

bool Animator::GetBool(std::string_view name) const {
    const auto* p = Find(name);
    return p != nullptr && p->boolValue;
}

}  // namespace engine

namespace engine {

int Animator::StringToHash(std::string_view name) {
    // FNV-1a: the same id for the same name in every run.
    uint32_t h = 2166136261u;
    // Unsigned, so that bytes above 127 aren't sign-extended into the upper bits of the hash.
    for (unsigned char c : name) {
        h ^= c;
        h *= 16777619u;
    }
    return static_cast<int>(h);
}

namespace {

// Params deduces to a const or a plain vector, so one function serves both setters and getter. Ids
// aren't stored: names are hashed on each call, and the first declared match wins.
template <class Params>
auto* FindById(Params& parameters, int id) {
    for (auto& p : parameters)
        if (Animator::StringToHash(p.name) == id) return &p;
    // The cast gives null the same type as &p, as a deduced return type requires. front() is only
    // named inside decltype and never runs, so an empty list is fine.
    return static_cast<decltype(&parameters.front())>(nullptr);
}

}  // namespace

void Animator::SetBool(int id, bool value) {
    if (auto* p = FindById(parameters_, id)) p->boolValue = value;
}
void Animator::SetTrigger(int id) {
    if (auto* p = FindById(parameters_, id)) p->boolValue = true;
}
void Animator::SetFloat(int id, float value) {
    if (auto* p = FindById(parameters_, id)) p->floatValue = value;
}
void Animator::SetInteger(int id, int value) {
    if (auto* p = FindById(parameters_, id)) p->intValue = value;
}
bool Animator::GetBool(int id) const {
    const auto* p = FindById(parameters_, id);
    return p != nullptr && p->boolValue;
}

void Animator::AddState(AnimatorState state) {
    if (HasState(state.name)) return;
    states_.push_back(std::move(state));
}

void Animator::AddTransition(AnimatorTransition transition) { transitions_.push_back(std::move(transition)); }

bool Animator::HasState(std::string_view state) const { return FindState(state) != nullptr; }

const AnimatorState* Animator::FindState(std::string_view name) const {
    for (const auto& s : states_)
        if (s.name == name) return &s;
    return nullptr;
}

// Before anything was entered this already names the first state, since current_ starts at 0.
std::string Animator::CurrentStateName() const { return states_.empty() ? std::string() : states_[current_].name; }

float Animator::NormalizedTime() const {
    if (states_.empty()) return 0;
    const auto& clip = states_[current_].clip;
    // time_ isn't wrapped by looping: 3 seconds into a 2-second clip gives 1.5. Without a clip, or
    // with zero length, the result stays 0, so a positive exit time is never reached.
    return clip && clip->length > 0 ? time_ / clip->length : 0;
}

// Naming the state already playing restarts it, with its exit and enter calls.
bool Animator::Play(std::string_view state, float normalizedTime) {
    for (std::size_t i = 0; i < states_.size(); ++i) {
        if (states_[i].name != state) continue;
        Enter(i, normalizedTime);
        return true;
    }
    return false;
}

// The old state's behaviours hear of the exit while current_ still points at it; the new state's
// events fire before its behaviours are told of the entry. On the first entry there is nothing to
// exit.
void Animator::Enter(std::size_t state, float normalizedTime) {
    if (entered_ && current_ < states_.size()) {
        const auto behaviours = states_[current_].behaviours;
        for (const auto& b : behaviours) b->OnStateExit(*this, 0);
    }
    current_ = state;
    entered_ = true;
    const auto& clip = states_[current_].clip;
    time_ = clip ? normalizedTime * clip->length : 0;
    // Events at the entry time itself fire too.
    if (clip) FireEvents(*clip, time_ - 1e-6f, time_);
    const auto behaviours = states_[current_].behaviours;
    for (const auto& b : behaviours) b->OnStateEnter(*this, 0);
}

// Values stay after their state is left, until a curve of the same name is written again.
int Animator::IntCurveValue(std::string_view name) const {
    auto it = intValues_.find(name);
    return it == intValues_.end() ? 0 : it->second;
}

// Only a weak reference to the owner's token is stored, so a binding doesn't keep it alive. It is
// tested before each call.
void Animator::BindIntCurve(std::string name, const Component& owner, std::function<void(int)> set) {
    bindings_.push_back({std::move(name), owner.LifetimeToken(), std::move(set)});
}

void Animator::AddEventReceiver(std::string function, const Component& owner, std::function<void()> receive) {
    receivers_.push_back({std::move(function), owner.LifetimeToken(), std::move(receive)});
}

// Not a pure test: success clears the triggers it used. They are cleared only after all conditions
// passed, so a transition that fails leaves them set for another one or a later frame.
bool Animator::ConditionsHold(const AnimatorTransition& t, float normalizedTime) {
    if (t.hasExitTime && normalizedTime < t.exitTime) return false;
    if (!t.hasExitTime && t.conditions.empty()) return false;  // it would fire every frame
    for (const auto& c : t.conditions) {
        const auto* p = Find(c.parameter);
        if (p == nullptr) return false;
        const float number = p->type == AnimatorParameterType::Int ? static_cast<float>(p->intValue) : p->floatValue;
        bool holds = false;
        switch (c.mode) {
            case AnimatorConditionMode::If: holds = p->boolValue; break;
            case AnimatorConditionMode::IfNot: holds = !p->boolValue; break;
            case AnimatorConditionMode::Greater: holds = number > c.threshold; break;
            case AnimatorConditionMode::Less: holds = number < c.threshold; break;
            case AnimatorConditionMode::Equals: holds = number == c.threshold; break;
            case AnimatorConditionMode::NotEqual: holds = number != c.threshold; break;
        }
        if (!holds) return false;
    }
    // A trigger is used up by the transition it starts.
    for (const auto& c : t.conditions) {
        // Not null here, as the loop above returned false for any undeclared parameter.
        auto* p = Find(c.parameter);
        if (p->type == AnimatorParameterType::Trigger) p->boolValue = false;
    }
    return true;
}

// The range excludes from and includes to, so consecutive steps neither repeat nor skip an event
// on their shared boundary.
void Animator::FireEvents(const AnimationClip& clip, float from, float to) {
    if (clip.events.empty() || to <= from) return;
    // Names are gathered before any receiver runs, because a receiver may call Play and so
    // re-enter this method. They fire in the order of clip.events, not by time.
    std::vector<std::string> due;
    const float length = clip.length;
    for (const auto& e : clip.events) {
        // Starts at the cycle containing from, whose event may already be past, hence the at >
        // from test. With length 1, an event at 0.25 and a step from 0.9 to 2.3, it fires for 1.25
        // and 2.25.
        if (clip.loop && length > 0) {
            // Every pass over the event's time in (from, to].
            for (float cycle = std::floor(from / length); cycle * length + e.time <= to; cycle += 1) {
                const float at = cycle * length + e.time;
                if (at > from) due.push_back(e.function);
            }
        } else if (e.time > from && e.time <= to) {
            due.push_back(e.function);
        }
    }
    for (const auto& function : due) {
        // A receiver may add receivers: walk a copy.
        const auto receivers = receivers_;
        for (const auto& r : receivers)
            if (r.function == function && !r.owner.expired()) r.receive();
    }
}

void Animator::WritePose() {
    const auto& clip = states_[current_].clip;
    if (!clip) return;
    // A looping clip wraps, so 2.5 seconds into a 1-second clip samples 0.5; others hold their
    // last pose.
    const float t = clip->loop && clip->length > 0 ? std::fmod(time_, clip->length) : std::min(time_, clip->length);
    for (const auto& bone : clip->bones) {
        GameObject* target = bone.path.empty() ? &gameObject() : gameObject().Find(bone.path);
        // A bone without keys is skipped because Evaluate would return a default pose and reset
        // the transform.
        if (target == nullptr || bone.keys.empty()) continue;
        const PoseKey pose = AnimationClip::Evaluate(bone, t);
        Transform& transform = Transform::Of(*target);
        transform.localPosition = pose.position;
        transform.SetLocalEulerAngles(pose.eulerDegrees);
        transform.localScale = pose.scale;
    }
    for (const auto& curve : clip->ints) {
        const int value = AnimationClip::Evaluate(curve, t);
        intValues_[curve.name] = value;
        // Copied because a callback may call BindIntCurve and grow the list during the walk.
        const auto bindings = bindings_;
        for (const auto& b : bindings)
            if (b.name == curve.name && !b.owner.expired()) b.set(value);
    }
}

void Animator::Advance(float seconds) {
    if (states_.empty()) return;
    // The first state is entered lazily, on the first step, unless Play chose one earlier.
    if (!entered_) Enter(0, 0);
    const std::size_t playing = current_;
    // Copying the pointer keeps the clip alive while its events run, even if a receiver changes
    // the states.
    const auto clip = states_[current_].clip;
    const float before = time_;
    time_ += seconds * speed * states_[current_].speed;
    if (clip) FireEvents(*clip, before, time_);
    // If a receiver switched to another state, that state gets no update call until the next step.
    if (current_ == playing) {
        const auto behaviours = states_[current_].behaviours;
        for (const auto& b : behaviours) b->OnStateUpdate(*this, 0);
    }
    const std::string from = states_[current_].name;
    const float normalized = NormalizedTime();
    // Pass 0 tries the any-state transitions, pass 1 those of the state itself; within a pass the
    // first added wins. At most one is taken per step. Skipping those that lead back to from keeps
    // an any-state transition from restarting its own target every frame.
    for (int pass = 0; pass < 2; ++pass) {
        bool moved = false;
        for (const auto& t : transitions_) {
            const bool any = t.from.empty();
            if ((pass == 0) != any || (!any && t.from != from) || t.to == from) continue;
            if (!ConditionsHold(t, normalized)) continue;
            Play(t.to);
            moved = true;
            break;
        }
        if (moved) break;
    }
    // Comes after the transitions, so a state entered in this step shows its starting pose in the
    // same frame.
    WritePose();
    // Bindings and receivers whose owners are gone are dropped.
    std::erase_if(bindings_, [](const Binding& b) { return b.owner.expired(); });
    std::erase_if(receivers_, [](const Receiver& r) { return r.owner.expired(); });
}

void Animator::Update() { Advance(static_cast<float>(Time::DeltaTime())); }

}  // namespace engine
