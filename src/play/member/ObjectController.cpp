/*
 * Keeps a world object's quest plate in step with its quest status. The plate is built lazily by
 * SetQuestStatus, placed under the play scene's world canvas and made to follow this object.
 * OnDestroy takes down both plates along with the object.
 */
#include "play/member/ObjectController.hpp"

#include "engine/Resources.hpp"
#include "network/metadata/ObjectType.hpp"
#include "network/metadata/ZelkExtension.hpp"
#include "play/camera/FollowObject.hpp"
#include "play/controller/PlaySceneUIController.hpp"
#include "play/ui/QuestHud.hpp"

void ObjectController::SetQuestStatus(int status) {
    questStatus = status;
    if (!questHud) {
        auto* ui = engine::FindFirstObjectOfType<Zelk::Scene::Play::Controller::PlaySceneUIController>();
        engine::GameObject* plate =
            engine::Resources::Instantiate(Zelk::Scene::Play::UI::QuestHud::kPrefabPath, ui ? ui->WorldCanvasTransform() : nullptr);
        // questHud is still empty here, so the next call tries to make the plate again; the status
        // is already stored.
        if (plate == nullptr) return;
        questHud = plate;
        // Without a record or a known object type the plate follows at height 0.
        float height = 0;
        if (objectRoomMemberData) {
            if (auto type = Zelk::Common::Extension::ZelkExtension::ToObjectType(objectRoomMemberData->objectTypeId)) {
                height = type->resourceHeight;
            }
        }
        plate->GetOrAddComponent<Zelk::Scene::Play::FollowObject>().Init(&gameObject(), {0, height});
    }
    if (auto* marker = questHud->GetComponent<Zelk::Scene::Play::UI::QuestHud>()) marker->SetQuestMarker(status);
}

void ObjectController::OnDestroy() {
    RoomMemberController::OnDestroy();
    if (auto* hud = objectHud.Get()) engine::Destroy(*hud);
    // The quest plate was instantiated under the UI's canvas, not under this object, so it has to
    // be destroyed explicitly.
    if (auto* hud = questHud.Get()) engine::Destroy(*hud);
}
