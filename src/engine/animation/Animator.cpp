#include "engine/animation/Animator.hpp"

#include <utility>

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

void Animator::SetFloat(std::string_view name, float value) {
    if (auto* p = Find(name)) p->floatValue = value;
}

void Animator::SetInteger(std::string_view name, int value) {
    if (auto* p = Find(name)) p->intValue = value;
}

void Animator::SetBool(std::string_view name, bool value) {
    if (auto* p = Find(name)) p->boolValue = value;
}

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
