#pragma once
// The room's monsters near a point, split into ores and the others, and the nearest of a list:
// what the local player's facing and auto attack aim at.

#include <vector>

#include <glm/glm.hpp>

class MonsterController;

namespace Zelk::Scene::Play::Behaviour {

// Every monster of the room strictly closer than `range` (3D) to `from`, in registry order.
void CollectTargets(const glm::vec3& from, float range, std::vector<MonsterController*>& ores,
                    std::vector<MonsterController*>& monsters);
// The one nearest to `from` by squared distance, the first of equal ones; null for none.
MonsterController* NearestOf(const std::vector<MonsterController*>& candidates, const glm::vec3& from);
// Whether the monster's type is an ore (an unknown type is none).
bool IsOre(const MonsterController& monster);

}  // namespace Zelk::Scene::Play::Behaviour
