/*
 * CollectTargets refills two lists owned by the caller from the room registry, and NearestOf picks
 * from one such list. The lists hold plain pointers, which keep no monster alive.
 */
#include "play/behaviour/TargetSearch.hpp"

#include "network/metadata/MonsterType.hpp"
#include "play/controller/WorldPlayerSyncController.hpp"
#include "play/member/MonsterController.hpp"

namespace Zelk::Scene::Play::Behaviour {

bool IsOre(const MonsterController& monster) {
    // A monster without a record counts as no ore, so CollectTargets puts it among the monsters.
    if (!monster.monsterRoomMemberData) return false;
    const auto type = monster.monsterRoomMemberData->MonsterType();
    return type && type->ore;
}

void CollectTargets(const glm::vec3& from, float range, std::vector<MonsterController*>& ores,
                    std::vector<MonsterController*>& monsters) {
    // Cleared before the registry check, so a missing registry leaves empty lists and not old
    // pointers.
    ores.clear();
    monsters.clear();
    auto* registry = Controller::WorldPlayerSyncController::Instance();
    if (registry == nullptr) return;
    for (const auto& [index, monster] : registry->Monsters()) {
        if (glm::distance(monster->Position(), from) >= range) continue;
        (IsOre(*monster) ? ores : monsters).push_back(monster);
    }
}

MonsterController* NearestOf(const std::vector<MonsterController*>& candidates, const glm::vec3& from) {
    MonsterController* nearest = nullptr;
    float best = 0;
    for (auto* candidate : candidates) {
        const glm::vec3 d = candidate->Position() - from;
        // Squares sort like distances and need no root: an offset of (3, 4, 0) compares as 25.
        const float squared = glm::dot(d, d);
        if (nearest == nullptr || squared < best) {
            nearest = candidate;
            best = squared;
        }
    }
    return nearest;
}

}  // namespace Zelk::Scene::Play::Behaviour
