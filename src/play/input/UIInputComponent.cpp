/*
 * Keeps one program-wide map from control name to component, through which the static lookups
 * reach the stick or button on the same object. A control can be found only between its Awake and
 * its OnDestroy.
 */
#include "play/input/UIInputComponent.hpp"

#include <spdlog/spdlog.h>

#include "engine/GameObject.hpp"
#include "engine/ui/Button.hpp"
#include "play/input/Joystick.hpp"

std::map<std::string, UIInputComponent*>& UIInputComponent::Registry() {
    static std::map<std::string, UIInputComponent*> components;
    return components;
}

void UIInputComponent::Awake() { Registry().emplace(componentName, this); }

void UIInputComponent::OnDestroy() {
    // Searches by the present name, so componentName must not change after Awake, or the entry
    // would outlive the component.
    auto found = Registry().find(componentName);
    if (found != Registry().end() && found->second == this) Registry().erase(found);
}

Joystick* UIInputComponent::Joystick(const std::string& name) {
    auto found = Registry().find(name);
    if (found == Registry().end()) {
        spdlog::error("[UIInputComponent] no input control named {}", name);
        return nullptr;
    }
    // The leading :: is needed because inside this class the plain name means this method.
    return found->second->gameObject().GetComponent<::Joystick>();
}

engine::Button* UIInputComponent::Button(const std::string& name) {
    auto found = Registry().find(name);
    if (found == Registry().end()) {
        spdlog::error("[UIInputComponent] no input control named {}", name);
        return nullptr;
    }
    return found->second->gameObject().GetComponent<engine::Button>();
}
