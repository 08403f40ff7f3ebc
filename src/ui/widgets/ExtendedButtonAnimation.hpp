#pragma once
// Which component class animates a button of each UIAnimationButton kind. A class registers
// itself once (a static Register call in its source file); two classes for one kind fail the
// map's construction.

#include <map>
#include <optional>
#include <stdexcept>
#include <typeindex>
#include <vector>

#include "ui/widgets/ExtendedButton.hpp"

namespace Zelk {

struct ExtendedButtonAnimation {
    UIAnimationButton uIAnimationButton = UIAnimationButton::None;
    std::type_index type = typeid(void);

    template <class T>
    static bool Register(UIAnimationButton kind) {
        Registered().push_back(ExtendedButtonAnimation{kind, typeid(T)});
        return true;
    }
    // Every registered class with its kind.
    static const std::vector<ExtendedButtonAnimation>& GetButtonAnimationTypes() { return Registered(); }
    // Builds the map anew; throws std::logic_error when two classes register one kind.
    static void InitializeAnimation();
    static std::optional<ExtendedButtonAnimation> GetAnimationType(UIAnimationButton kind);

private:
    static std::vector<ExtendedButtonAnimation>& Registered();
    static std::optional<std::map<UIAnimationButton, ExtendedButtonAnimation>>& AnimationMap();
};

}  // namespace Zelk
