#pragma once
// Names an input control so that world-side code finds it: the first component registered
// under a name holds it until its object is destroyed; a later one of the same name is
// ignored, and its destruction leaves the live registration alone.
//
//   if (Joystick* move = UIInputComponent::Joystick("Move")) ...

#include <map>
#include <string>

#include "engine/Component.hpp"

class Joystick;

namespace engine {
class Button;
}

class UIInputComponent : public engine::Component {
public:
    explicit UIInputComponent(std::string name = {}) : componentName(std::move(name)) {}

    std::string componentName;  // registered when the component wakes

    // The stick on the object registered under `name`; none (logged) when no control has
    // that name or its object has no stick.
    static ::Joystick* Joystick(const std::string& name);
    static engine::Button* Button(const std::string& name);

    static const std::map<std::string, UIInputComponent*>& Components() { return Registry(); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static std::map<std::string, UIInputComponent*>& Registry();
};
