#pragma once
// An NPC or another world object, with its name plate and quest marker plate.

#include <memory>

#include "network/records/rpg/ObjectRoomMemberData.hpp"
#include "play/member/RoomMemberController.hpp"

class ObjectController : public RoomMemberController {
public:
    std::shared_ptr<Rpg::Network::Data::ObjectRoomMemberData> objectRoomMemberData;
    engine::Handle<engine::GameObject> objectHud;
    engine::Handle<engine::GameObject> questHud;

    UserType Type() const override { return UserType::TYPE_OBJECT; }
    // Shows the quest marker for a QuestMarkerStatus value: the quest plate is made on the
    // first call (over the object at its type's height) and updated on every later one.
    void SetQuestStatus(int status);
    int questStatus = 0;

protected:
    void OnDestroy() override;
};
