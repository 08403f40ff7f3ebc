/*
 * Sets up an object in one pass: Enter places it from its record, LoadModel resolves the type and
 * loads the model, LoadHud adds the plate, and the behaviour then removes itself. The helpers rely
 * on the controller and record that Enter stores, and LoadHud also on the type found by LoadModel,
 * so their order matters.
 */
#include "play/behaviour/LoadObjectModelBehaviour.hpp"

#include <spdlog/spdlog.h>

#include "engine/Resources.hpp"
#include "network/metadata/ZelkExtension.hpp"
#include "play/camera/FollowObject.hpp"
#include "play/controller/PlaySceneUIController.hpp"
#include "play/member/ObjectController.hpp"
#include "play/ui/ObjectHud.hpp"
#include "play/visual/ObjectModelTemplates.hpp"

namespace Zelk::Scene::Play::Behaviour {

void LoadObjectModelBehaviour::Enter(Base::ZelkBehaviourController& root, const Base::BehaviourData& /*data*/) {
    objectController = dynamic_cast<ObjectController*>(&root);
    if (objectController == nullptr || !objectController->objectRoomMemberData) return;
    objectRoomMemberData = objectController->objectRoomMemberData;
    // Ten-thousandths become units and the record's z becomes y: x 30000 and z 15000 give (3, 1.5,
    // 0).
    objectController->SetPosition(glm::vec3(objectRoomMemberData->x, objectRoomMemberData->z, 0) / 10000.0f);
    LoadModel();
    // Tests the type, not the model, so an object whose model template is missing still gets its
    // name plate.
    if (objectType) LoadHud();
    objectController = nullptr;
    root.RemoveBehaviour(*this);
}

void LoadObjectModelBehaviour::LoadModel() {
    objectType = Zelk::Common::Extension::ZelkExtension::ToObjectType(objectRoomMemberData->objectTypeId);
    if (!objectType) {
        spdlog::error("LoadObjectModelBehaviour: no object type {}", objectRoomMemberData->objectTypeId);
        return;
    }
    const std::string path = std::string(Visual::kNpcModelFolder) + objectType->modelResource;
    if (!engine::Resources::HasTemplate(path)) {
        spdlog::error("LoadObjectModelBehaviour: no model {} for object type {}", path, objectType->id);
        return;
    }
    engine::Resources::Instantiate(path, objectController->ModelRoot());
}

void LoadObjectModelBehaviour::LoadHud() {
    auto* ui = Controller::PlaySceneUIController::Instance();
    // Without the scene's UI controller the plate is created with no parent.
    engine::GameObject* plate = engine::Resources::Instantiate(UI::ObjectHud::kPrefabPath, ui ? ui->WorldCanvasTransform() : nullptr);
    if (plate == nullptr) return;
    if (auto* hud = plate->GetComponent<UI::ObjectHud>()) hud->SetData(objectRoomMemberData);
    // The controller keeps the plate, because this behaviour is about to go.
    objectController->objectHud = plate;
    // The plate hangs half the type's height plus 0.05 below the object's position: a height of 2
    // gives an offset of -1.05.
    plate->GetOrAddComponent<FollowObject>().Init(&objectController->gameObject(), {0.0f, -0.5f * objectType->resourceHeight - 0.05f});
}

}  // namespace Zelk::Scene::Play::Behaviour
