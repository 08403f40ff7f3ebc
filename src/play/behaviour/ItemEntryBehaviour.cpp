/*
 * Starts a tween that carries a field item from where it is now to the spot in its record, then
 * removes the behaviour.
 */
#include "play/behaviour/ItemEntryBehaviour.hpp"

#include "engine/Tween.hpp"
#include "play/member/ItemController.hpp"

namespace Zelk::Scene::Play::Behaviour {

void ItemEntryBehaviour::Enter(Base::ZelkBehaviourController& root, const Base::BehaviourData& /*data*/) {
    auto* item = dynamic_cast<ItemController*>(&root);
    if (item != nullptr && item->itemRoomMemberData) {
        const auto& record = *item->itemRoomMemberData;
        // Record coordinates are in ten-thousandths, and their z becomes the scene's y: x = 25000,
        // z = 10000 gives (2.5, 1).
        const engine::Vector3 spot(record.x / 10000.0f, record.z / 10000.0f, 0.0f);
        engine::To<engine::Vector3>(
            *item,
            [item] {
                const glm::vec3 p = item->Position();
                return engine::Vector3(p.x, p.y, p.z);
            },
            [item](engine::Vector3 p) { item->SetPosition({p.x, p.y, p.z}); }, spot, kFlightSeconds);
    } else {
        spdlog::error("ItemEntryBehaviour: added to an object that is not a field item with a record");
    }
    // The tween's callbacks capture the item and not `this`, so the flight goes on without the
    // behaviour.
    root.RemoveBehaviour(*this);
}

}  // namespace Zelk::Scene::Play::Behaviour
