#pragma once
// A player in the room (the local player included). It is also what the layers below see of
// the local player (IUserMember).

#include <memory>

#include "app/play/PlaySceneServices.hpp"
#include "network/records/zelk/ZelkUserRoomMemberData.hpp"
#include "play/member/CharacterController.hpp"

class UserController : public CharacterController, public Zelk::Scene::Play::IUserMember {
public:
    std::shared_ptr<Zelk::Network::Data::ZelkUserRoomMemberData> userRoomMemberData;

    // The model's moving direction (read by the model; set by the move behaviour).
    glm::vec3 movingDirection{0.0f};
    // The model runs on tracks (the animator parameter "Track" instead of "Move").
    bool IsTrack() const { return isTrack; }
    bool isTrack = false;
    // Where a ranged weapon's shots start; none until the model has one.
    engine::Handle<engine::GameObject> muzzle;
    glm::vec3 muzzlePosition{0.0f};

    UserType Type() const override { return UserType::TYPE_USER; }

    int GameIndex() const override { return gameIndex; }
    engine::Vector2 WorldPosition() const override { return {Position().x, Position().y}; }
    bool InstantiateFX(::CharacterFXPath path) override;
};
