/*
 * Flies a picked-up item to the user who obtained it. Enter ends any earlier flight and notes the
 * starting point and the user; Tick then moves the item along an eased path.
 */
#include "play/behaviour/ItemObtainBehaviour.hpp"

#include <algorithm>

#include "engine/Time.hpp"
#include "engine/Tween.hpp"
#include "play/controller/WorldPlayerSyncController.hpp"
#include "play/member/ItemController.hpp"

namespace Zelk::Scene::Play::Behaviour {

void ItemObtainBehaviour::Enter(Base::ZelkBehaviourController& root, const Base::BehaviourData& data) {
    auto* item = dynamic_cast<ItemController*>(&root);
    const auto* record = Base::DataAt<std::shared_ptr<Rpg::Network::Data::ObtainFieldItemData>>(
        data, Data::ObtainFieldItemData, "ItemObtainBehaviour");
    if (item == nullptr || record == nullptr || *record == nullptr) return;
    itemController = item;
    obtainFieldItemData = *record;
    // The entry flight, when it is still on, would pull the item back to its spot.
    engine::KillTweensOf(item);
    // Read after the tweens are killed, so the flight starts from wherever the item had got to.
    initialPosition = item->Position();
    if (auto* registry = Controller::WorldPlayerSyncController::Instance()) {
        // If no user is found the handle stays empty, and Tick leaves the item where it is.
        user = registry->Find(obtainFieldItemData->userGameIndex);
    }
}

void ItemObtainBehaviour::Tick() {
    auto* item = itemController.Get();
    auto* target = user.Get();
    if (item == nullptr || target == nullptr || target->IsDestroying()) return;
    dt += static_cast<float>(engine::Time::DeltaTime());
    const float x = std::clamp(dt / kFlightSeconds, 0.0f, 1.0f);
    // Smoothstep, slow at both ends: x = 0.25 gives about 0.16, and x = 0.5 gives 0.5.
    const float s = x * x * (3 - 2 * x);
    // The user's position is read anew each tick, so the item still arrives when the user moves.
    item->SetPosition(initialPosition + (target->Position() - initialPosition) * s);
}

}  // namespace Zelk::Scene::Play::Behaviour
