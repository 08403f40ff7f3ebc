#include "play/member/CharacterController.hpp"

// Searches again whenever the cached handle is empty, so a failed search is not final.
engine::Animator* CharacterController::Animator() {
    if (!animator_) animator_ = gameObject().GetComponentInChildren<engine::Animator>(true);
    return animator_.Get();
}

void CharacterController::DestroyHud() {
    if (auto* hud = CharacterHud.Get()) engine::Destroy(*hud);
}

void CharacterController::OnDestroy() {
    RoomMemberController::OnDestroy();
    // Comes before the event, so listeners run after the plate's destruction was requested.
    DestroyHud();
    Destoryed.Invoke();
}
