/*
 * Turns a clip's integer curve into face changes: the bound callback only stores `index`, and
 * Update acts when it differs from the last one handled. A clip event goes straight to the
 * player's muzzle flash.
 */
#include "play/character/AnimatorEventController.hpp"

#include "engine/GameObject.hpp"
#include "engine/animation/Animator.hpp"
#include "play/member/UserController.hpp"

void AnimatorEventController::Awake() {
    // The clips key "index"; the animator writes it before the frame's updates read it.
    if (auto* animator = gameObject().GetComponentInChildren<engine::Animator>(true)) {
        engine::Handle<AnimatorEventController> self = this;
        animator->BindIntCurve("index", *this, [self](int value) {
            if (self) self->index = value;
        });
        animator->AddEventReceiver("ActiveMuzzleFlash", *this, [self] {
            if (!self) return;
            if (auto* user = self->characterController.Get()) user->ActiveMuzzleFlash();
        });
    }
}

void AnimatorEventController::Update() {
    // Both start at 0, so index 0 triggers nothing until another value has been handled.
    if (index == prevIndex) return;
    prevIndex = index;
    if (!preview) {
        if (auto* user = characterController.Get()) user->SetZelkSpriteActive(index);
        return;
    }
    auto* r = renderer.Get();
    // An index outside `sprites` leaves the current sprite showing.
    if (r != nullptr && index >= 0 && static_cast<std::size_t>(index) < sprites.size()) {
        r->sprite = sprites[static_cast<std::size_t>(index)];
    }
}
