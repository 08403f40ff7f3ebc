/*
 * Does all its work inside Enter and then takes itself off the monster, whether or not a model was
 * loaded. The position comes from the caller's data, while the type comes from the record the
 * controller already holds, so that record must be set before this behaviour is added.
 */
#include "play/behaviour/LoadMonsterModelBehaviour.hpp"

#include <glm/glm.hpp>
#include <spdlog/spdlog.h>

#include "engine/Resources.hpp"
#include "network/metadata/MonsterType.hpp"
#include "network/metadata/ZelkExtension.hpp"
#include "play/member/MonsterController.hpp"
#include "play/visual/ObjectModelTemplates.hpp"

namespace Zelk::Scene::Play::Behaviour {

void LoadMonsterModelBehaviour::Enter(Base::ZelkBehaviourController& root, const Base::BehaviourData& data) {
    monsterController = dynamic_cast<MonsterController*>(&root);
    if (monsterController != nullptr) {
        monsterData = monsterController->monsterRoomMemberData;
        // Placing comes before the lookups, so a monster whose type or model is missing still
        // stands at its spot.
        if (const auto* at = Base::DataAt<glm::vec3>(data, Data::InitialPosition, "LoadMonsterModelBehaviour")) {
            monsterController->SetPosition(*at);
        }
        auto type = monsterData ? Zelk::Common::Extension::ZelkExtension::ToMonsterType(monsterData->monsterTypeId) : nullptr;
        if (!monsterData) {
            spdlog::error("LoadMonsterModelBehaviour: the monster has no record");
        } else if (!type) {
            spdlog::error("LoadMonsterModelBehaviour: no monster type {}", monsterData->monsterTypeId);
        } else {
            const std::string path = std::string(Visual::kMonsterModelFolder) + type->modelResource;
            // Asking for the template first turns a missing one into null, so it ends in the same
            // error as a failed instantiation.
            engine::GameObject* model =
                engine::Resources::HasTemplate(path) ? engine::Resources::Instantiate(path, monsterController->ModelRoot()) : nullptr;
            if (model == nullptr) {
                spdlog::error("Model Not Found On ID => {}  Resource Name : {}", type->id, type->modelResource);
            }
        }
    }
    monsterController = nullptr;
    // Kept as the last statement, since removal may end this behaviour's life.
    root.RemoveBehaviour(*this);
}

}  // namespace Zelk::Scene::Play::Behaviour
