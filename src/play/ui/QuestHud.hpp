#pragma once
// The quest marker over an NPC: one marker object per status from STATUS_START.

#include <array>

#include "engine/Component.hpp"
#include "engine/GameObject.hpp"
#include "engine/Handle.hpp"

namespace Zelk::Scene::Play::UI {

class QuestHud : public engine::Component {
public:
    static constexpr const char* kPrefabPath = "Prefabs/UI/Object/QuestHud";

    std::array<engine::Handle<engine::GameObject>, 3> questMarkerObjects;

    // Hides every marker, then shows the one of status 1 to 3; a status beyond 0..3 hides all (logged).
    void SetQuestMarker(int status);
};

}  // namespace Zelk::Scene::Play::UI
