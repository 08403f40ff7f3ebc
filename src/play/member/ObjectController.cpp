#include "play/member/ObjectController.hpp"

void ObjectController::OnDestroy() {
    RoomMemberController::OnDestroy();
    if (auto* hud = objectHud.Get()) engine::Destroy(*hud);
    if (auto* hud = questHud.Get()) engine::Destroy(*hud);
}
