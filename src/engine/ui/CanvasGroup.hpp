#pragma once
// One opacity and two flags over a whole UI subtree: alpha multiplies every graphic below,
// interactable=false disables every selectable below, blocksRaycasts=false lets touches pass
// through the subtree. ignoreParentGroups stops the groups above from counting.
#include "engine/Component.hpp"

namespace engine {

class GameObject;

class CanvasGroup : public Component {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    // The product of the enabled groups' alphas from `object` up, and the AND of their flags.
    struct Effect {
        float alpha = 1;
        bool interactable = true;
        bool blocksRaycasts = true;
    };
    static Effect EffectAt(const GameObject& object);
};

}  // namespace engine
