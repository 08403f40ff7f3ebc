#pragma once
// An animator: named parameters (float, int, bool, trigger), in the order they were
// declared, and states that play clips. Every frame (in the update phase, so before the late
// phase) it advances the current state, fires the clip's events it passed, takes the first
// transition whose conditions hold, and writes each bone's pose and the int curves.
//
//   auto& animator = go.AddComponent<engine::Animator>();
//   animator.AddParameter("Speed", engine::AnimatorParameterType::Float);
//   animator.SetFloat("Speed", 2.5f);
//   animator.AddState({"Idle", idleClip});

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.hpp"
#include "engine/animation/AnimationClip.hpp"

namespace engine {

enum class AnimatorParameterType { Float, Int, Bool, Trigger };

struct AnimatorControllerParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Float;
    float floatValue = 0;
    int intValue = 0;
    bool boolValue = false;  // also a trigger's "set" state
};

class Animator : public Component {
public:
    // Declares a parameter; a second one with the same name is ignored.
    void AddParameter(std::string name, AnimatorParameterType type);
    const std::vector<AnimatorControllerParameter>& parameters() const { return parameters_; }

    // Setting or reading an undeclared parameter does nothing / gives the type's zero.
    void SetFloat(std::string_view name, float value);
    void SetInteger(std::string_view name, int value);
    void SetBool(std::string_view name, bool value);
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    float GetFloat(std::string_view name) const;
    int GetInteger(std::string_view name) const;
    bool GetBool(std::string_view name) const;

    // Parameters by id: the hash of the name.
    static int StringToHash(std::string_view name);
    void SetBool(int id, bool value);
    void SetTrigger(int id);
    void SetFloat(int id, float value);
    void SetInteger(int id, int value);
    bool GetBool(int id) const;

    // --- states ---------------------------------------------------------------------------
    // The first state added is the one played first; a second with the same name is ignored.
    void AddState(AnimatorState state);
    void AddTransition(AnimatorTransition transition);
    // Goes to the state at once (from `normalizedTime` lengths in); false for an unknown name.
    bool Play(std::string_view state, float normalizedTime = 0);
    bool HasState(std::string_view state) const;
    // The state playing ("" before any state was added).
    std::string CurrentStateName() const;
    // Time in the current state, in lengths of its clip (grows past 1 while it loops).
    float NormalizedTime() const;
    float speed = 1;

    // The value the int curve `name` of the current clip had at the last frame.
    int IntCurveValue(std::string_view name) const;
    // Calls `set` with the curve's value at every frame, while `owner` lives.
    void BindIntCurve(std::string name, const Component& owner, std::function<void(int)> set);
    // Calls `receive` for every event of that function name, while `owner` lives.
    void AddEventReceiver(std::string function, const Component& owner, std::function<void()> receive);

    // One step of `seconds` (Update calls it with the frame time).
    void Advance(float seconds);

protected:
    void Update() override;

private:
    struct Binding {
        std::string name;
        std::weak_ptr<void> owner;
        std::function<void(int)> set;
    };
    struct Receiver {
        std::string function;
        std::weak_ptr<void> owner;
        std::function<void()> receive;
    };

    const AnimatorState* FindState(std::string_view name) const;
    bool ConditionsHold(const AnimatorTransition& t, float normalizedTime);
    void Enter(std::size_t state, float normalizedTime);
    void FireEvents(const AnimationClip& clip, float from, float to);
    void WritePose();

    std::vector<AnimatorState> states_;
    std::vector<AnimatorTransition> transitions_;
    std::size_t current_ = 0;
    float time_ = 0;  // seconds in the current state
    bool entered_ = false;
    std::map<std::string, int, std::less<>> intValues_;
    std::vector<Binding> bindings_;
    std::vector<Receiver> receivers_;

    AnimatorControllerParameter* Find(std::string_view name);
    const AnimatorControllerParameter* Find(std::string_view name) const;

    std::vector<AnimatorControllerParameter> parameters_;
};

}  // namespace engine
