/*
 * Folds the enabled groups from an object up to the root into one effect, so nested alphas of 0.5
 * and 0.5 give 0.25.
 */
#include "engine/ui/CanvasGroup.hpp"

#include "engine/GameObject.hpp"

namespace engine {

CanvasGroup::Effect CanvasGroup::EffectAt(const GameObject& object) {
    Effect effect;
    for (const GameObject* o = &object; o; o = o->Parent()) {
        auto* group = o->GetComponent<CanvasGroup>();
        if (!group || !group->Enabled()) continue;
        effect.alpha *= group->alpha;
        effect.interactable = effect.interactable && group->interactable;
        effect.blocksRaycasts = effect.blocksRaycasts && group->blocksRaycasts;
        // This group has already been counted; only those above it are skipped.
        if (group->ignoreParentGroups) break;
    }
    return effect;
}

}  // namespace engine
