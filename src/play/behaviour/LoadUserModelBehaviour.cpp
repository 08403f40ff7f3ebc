/*
 * Dresses a player according to its room record and attaches the plate that follows it. Enter and
 * Refresh both store the controller and record and go through RefreshModel to LoadModel, which
 * applies a build plan slot by slot; only Enter goes on to LoadHud. The behaviour stays on the
 * player so that later equipment updates can reach it.
 */
#include "play/behaviour/LoadUserModelBehaviour.hpp"

#include <spdlog/spdlog.h>

#include "engine/Resources.hpp"
#include "play/camera/FollowObject.hpp"
#include "play/character/CharacterParts.hpp"
#include "play/controller/PlaySceneUIController.hpp"
#include "play/member/UserController.hpp"
#include "play/ui/CharacterHud.hpp"

namespace Zelk::Scene::Play::Behaviour {

void LoadUserModelBehaviour::Enter(Base::ZelkBehaviourController& root, const Base::BehaviourData&) {
    userController = dynamic_cast<UserController*>(&root);
    if (userController == nullptr) {
        spdlog::error("LoadUserModelBehaviour: the root is not a player");
        return;
    }
    roomMemberData = userController->userRoomMemberData;
    if (!roomMemberData) return;
    RefreshModel();
    LoadHud();
}

void LoadUserModelBehaviour::Refresh(const Base::BehaviourData& data) {
    // The data holds a pointer to the controller, so both the entry and the pointer in it may be
    // null; either leaves the present model alone.
    auto* const* user = Base::DataAt<UserController*>(data, 0, "LoadUserModelBehaviour");
    if (user == nullptr || *user == nullptr) return;
    userController = *user;
    // Read from the controller again, because an update may have put a new record there.
    roomMemberData = userController->userRoomMemberData;
    RefreshModel();
}

void LoadUserModelBehaviour::RefreshModel() {
    if (!roomMemberData) return;
    LoadModel(roomMemberData->itemEquipments, roomMemberData->equipWeaponIndex);
}

void LoadUserModelBehaviour::LoadModel(const Equipments& equipments, int weaponIndex) {
    // Counted before the controller check, so a call without a player counts too.
    ++builds;
    if (userController == nullptr) return;
    for (const ModelStep& step : PlanModelBuild(equipments, weaponIndex)) {
        const int code = static_cast<int>(step.slot);
        if (step.build) {
            userController->SetUserModel(code, step.itemTypeId, step.materials);
        } else {
            // A step that builds nothing clears its slot, so parts from an earlier build do not
            // linger after a refresh.
            userController->DestroyParts(code);
        }
    }
}

void LoadUserModelBehaviour::LoadHud() {
    auto* ui = Controller::PlaySceneUIController::Instance();
    engine::GameObject* canvas = ui ? ui->WorldCanvasTransform() : nullptr;
    engine::GameObject* hud = engine::Resources::Instantiate("Prefabs/UI/Object/UserHud", canvas);
    if (hud == nullptr || userController == nullptr) return;
    // Stored on the player, so the plate can be reached from the controller rather than only
    // through this behaviour.
    userController->CharacterHud = hud;
    // The plate shows the player's name, party tag and hp from its record.
    if (auto* plate = hud->GetComponent<UI::CharacterHud>()) plate->SetData(roomMemberData);
    // The plate follows the player 1.5 units above its position.
    hud->GetOrAddComponent<FollowObject>().Init(&userController->gameObject(), {0.0f, 1.5f});
}

}  // namespace Zelk::Scene::Play::Behaviour
