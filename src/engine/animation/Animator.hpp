#pragma once
// An animator's named parameters (float, int, bool, trigger), in the order they were
// declared. It holds parameter values only; clips and states are not modelled.
//
//   auto& animator = go.AddComponent<engine::Animator>();
//   animator.AddParameter("Speed", engine::AnimatorParameterType::Float);
//   animator.SetFloat("Speed", 2.5f);

#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.hpp"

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

private:
    AnimatorControllerParameter* Find(std::string_view name);
    const AnimatorControllerParameter* Find(std::string_view name) const;

    std::vector<AnimatorControllerParameter> parameters_;
};

}  // namespace engine
