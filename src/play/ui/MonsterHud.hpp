#pragma once
// A monster's name plate: "Lv.<level> <name>" and its HP fill. Made at the monster's first hit.

#include <memory>

#include "network/records/rpg/MonsterRoomMemberData.hpp"
#include "play/ui/CharacterHud.hpp"

namespace Zelk::Scene::Play::UI {

class MonsterHud : public CharacterHud {
public:
    static constexpr const char* kPrefabPath = "Prefabs/UI/Object/MonsterHud";

    std::shared_ptr<Rpg::Network::Data::MonsterRoomMemberData> monsterData;

    void SetData(std::shared_ptr<Quorlo::Network::Data::RoomMemberData> data) override;
};

}  // namespace Zelk::Scene::Play::UI
