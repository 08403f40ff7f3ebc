/*
 * Keeps a list of registered animation classes and, from it, a map by kind. Register only appends
 * to the list; the first GetAnimationType builds the map, so a class registered after that is not
 * found until InitializeAnimation runs again.
 */
#include "ui/widgets/ExtendedButtonAnimation.hpp"

namespace Zelk {

std::vector<ExtendedButtonAnimation>& ExtendedButtonAnimation::Registered() {
    // Created on first use, so Register calls made by static initializers in other source files
    // find a live list whatever their order.
    static std::vector<ExtendedButtonAnimation> registered;
    return registered;
}

std::optional<std::map<UIAnimationButton, ExtendedButtonAnimation>>& ExtendedButtonAnimation::AnimationMap() {
    static std::optional<std::map<UIAnimationButton, ExtendedButtonAnimation>> map;
    return map;
}

void ExtendedButtonAnimation::InitializeAnimation() {
    std::map<UIAnimationButton, ExtendedButtonAnimation> built;
    for (const auto& entry : Registered()) {
        if (!built.emplace(entry.uIAnimationButton, entry).second) {
            throw std::logic_error("two button animations register the same kind");
        }
    }
    // Assigned only after the whole build succeeds, so a duplicate kind leaves the earlier map
    // untouched.
    AnimationMap() = std::move(built);
}

std::optional<ExtendedButtonAnimation> ExtendedButtonAnimation::GetAnimationType(UIAnimationButton kind) {
    if (!AnimationMap()) InitializeAnimation();
    auto found = AnimationMap()->find(kind);
    if (found == AnimationMap()->end()) return std::nullopt;
    return found->second;
}

}  // namespace Zelk
