#pragma once
// An NPC's or world object's name plate: the type's name and, for an NPC with a job, the job's
// name and icon.

#include <memory>
#include <string>

#include "network/records/rpg/ObjectRoomMemberData.hpp"
#include "network/records/rpg/RpgEnums.hpp"
#include "play/ui/CharacterHud.hpp"

namespace Zelk::Scene::Play::UI {

class ObjectHud : public CharacterHud {
public:
    static constexpr const char* kPrefabPath = "Prefabs/UI/Object/ObjectHud";
    static constexpr const char* kJobIconFolder = "Sprites/Icon_NPCJob/";

    engine::Handle<engine::Text> npcJobName;
    engine::Handle<engine::Image> npcJobIcon;
    engine::Handle<engine::RectTransform> roleLayout;
    std::shared_ptr<Rpg::Network::Data::ObjectRoomMemberData> objectData;

    void SetData(std::shared_ptr<Quorlo::Network::Data::RoomMemberData> data) override;

    // The icon's name of a job ("" for NONE and unknown jobs).
    static std::string JobIconName(Rpg::Network::Data::NPCJob job);
};

}  // namespace Zelk::Scene::Play::UI
