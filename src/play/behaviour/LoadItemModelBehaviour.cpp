#include "play/behaviour/LoadItemModelBehaviour.hpp"

#include "play/behaviour/ItemEntryBehaviour.hpp"
#include "play/controller/WorldPlayerSyncController.hpp"
#include "play/member/ItemController.hpp"

namespace Zelk::Scene::Play::Behaviour {

void LoadItemModelBehaviour::Enter(Base::ZelkBehaviourController& root, const Base::BehaviourData& /*data*/) {
    auto* item = dynamic_cast<ItemController*>(&root);
    if (item == nullptr || !item->itemRoomMemberData) return;
    const auto& record = *item->itemRoomMemberData;
    auto* registry = Controller::WorldPlayerSyncController::Instance();
    if (auto* monster = registry ? registry->Find(record.monsterGameIndex) : nullptr) {
        item->SetPosition(monster->Position());
        item->AddBehaviour<ItemEntryBehaviour>();
    } else {
        item->SetPosition({record.x / 10000.0f, record.z / 10000.0f, 0.0f});
    }
}

}  // namespace Zelk::Scene::Play::Behaviour
