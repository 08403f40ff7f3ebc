/*
 * Keeps at most one of the three markers on, by clearing them all before lighting one.
 */
#include "play/ui/QuestHud.hpp"

#include <spdlog/spdlog.h>

namespace Zelk::Scene::Play::UI {

void QuestHud::SetQuestMarker(int status) {
    for (auto& marker : questMarkerObjects) {
        if (auto* object = marker.Get()) object->SetActive(false);
    }
    if (status == 0) return;
    if (status < 0 || status > static_cast<int>(questMarkerObjects.size())) {
        spdlog::warn("[QuestHud] no marker for quest status {}", status);
        return;
    }
    // Statuses count from 1 and the array from 0: status 2 lights questMarkerObjects[1].
    if (auto* object = questMarkerObjects[static_cast<std::size_t>(status - 1)].Get()) object->SetActive(true);
}

}  // namespace Zelk::Scene::Play::UI
