#include "play/behaviour/LoadMonsterModelBehaviour.hpp"

#include "network/metadata/MonsterType.hpp"
#include "play/member/MonsterController.hpp"

namespace Zelk::Scene::Play::Behaviour {

void LoadMonsterModelBehaviour::Enter(Base::ZelkBehaviourController& root, const Base::BehaviourData& /*data*/) {
    auto* monster = dynamic_cast<MonsterController*>(&root);
    if (monster != nullptr && monster->monsterRoomMemberData && !monster->monsterRoomMemberData->MonsterType()) {
        spdlog::error("LoadMonsterModelBehaviour: no monster type {}", monster->monsterRoomMemberData->monsterTypeId);
    }
    root.RemoveBehaviour(*this);
}

}  // namespace Zelk::Scene::Play::Behaviour
