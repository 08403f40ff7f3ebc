#pragma once
// A player in the room (the local player included): a dog in a mech made of equipment parts.
// Each slot's parts are templates chosen by the item type, instantiated under the part roots
// of the player template, tinted by the item's metals and turned toward the aim every frame.
// It is also what the layers below see of the local player (IUserMember).
//
//   user->SetUserModel(30003, bodyItemTypeId, &item.materials);   // rebuild the body
//   user->RotateParts(direction, false);                          // after all frame updates

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "app/play/PlaySceneServices.hpp"
#include "engine/render/ParticleEmitter.hpp"
#include "engine/render/SpriteFrame.hpp"
#include "foundation/EquipmentType.hpp"
#include "foundation/userdata/MetalColor.hpp"
#include "network/codec/OrderedMap.hpp"
#include "network/records/zelk/ZelkUserRoomMemberData.hpp"
#include "play/character/CharacterParts.hpp"
#include "play/member/CharacterController.hpp"

class UserController : public CharacterController, public Zelk::Scene::Play::IUserMember {
public:
    using WeaponType = Zelk::Scene::Play::WeaponType;
    using Materials = Zelk::Network::OrderedMap<int32_t, int32_t>;

    glm::vec3 autoAimDirection{0.0f};
    glm::vec3 aimDirection{0.0f};
    glm::vec3 movingDirection{1.0f, 0.0f, 0.0f};
    std::shared_ptr<Zelk::Network::Data::ZelkUserRoomMemberData> userRoomMemberData;

    // The legs slot shows a track (the animator flag "Track" instead of "Move").
    bool IsTrack() const { return isTrack; }
    bool isTrack = false;
    WeaponType weaponType = WeaponType::Gun;
    // The weapon's muzzle point, none without a weapon that has one; muzzlePosition is its
    // world position, kept up to date each late phase.
    engine::Handle<engine::GameObject> muzzle;
    glm::vec3 muzzlePosition{0.0f};
    engine::Handle<engine::ParticleEmitter> MuzzleFlash;

    engine::Handle<engine::GameObject> FXPivot;
    engine::Handle<engine::GameObject> FootPivot;
    // Part roots (bones of the template).
    engine::Handle<engine::GameObject> zelkRoot, weaponRoot, bodyRoot, l_upper_armRoot, l_lower_armRoot,
        r_upper_armRoot, r_lower_armRoot, l_LegRoot, r_LegRoot, trackRoot, addonRoot;
    std::vector<engine::SpriteFrame> zelkSprites;
    std::map<Zelk::ServerEquipmentType, std::vector<engine::Handle<engine::GameObject>>> partsDic;
    std::map<Zelk::ServerEquipmentType, engine::Handle<engine::Animator>> SubAnimators;
    glm::quat armRotation{1, 0, 0, 0};
    glm::quat zelkRotation{1, 0, 0, 0};
    glm::quat bodyRotation{1, 0, 0, 0};
    float zelkRotateinterpolation = 0.05f;
    float bodyRotateinterpolation = 0.1f;

    UserType Type() const override { return UserType::TYPE_USER; }

    // --- the model --------------------------------------------------------------------------
    // Rebuilds one slot from the item type; `properties` (the item's metals) tint it, none: untinted.
    void SetUserModel(int partsType, int itemTypeId, const Materials* properties);
    void DestroyParts(int partsType);
    // One part; false (logged) when its template does not exist.
    bool InstantiateParts(int partsType, int itemTypeId, int partsNumber, engine::GameObject* parent);
    void SetMaterial(engine::GameObject& part, const Zelk::Common::Manager::MetalColor& color, float alpha);
    std::string GetPrefabPath(int partsType, int itemTypeId, int partsNumber) const;
    // The trigger on the character's animator and on every part animator.
    void SetTrigger(const std::string& name);
    void ActiveMuzzleFlash();
    void SetZelkSpriteActive(int index);
    void DogSetActive(bool value);

    // --- aim --------------------------------------------------------------------------------
    void RotateParts(glm::vec3 direction, bool isImmediately);
    void ResetRotate();
    // The local player: the first non-zero of aim, auto-aim and moving direction, else (1, 0, 0);
    // others: the aim angle.
    glm::vec3 getCurrentRotationDirection() const;
    // The session user is this player.
    bool isPlayingUser() const;
    // The template's root of a part root kind.
    engine::GameObject* RootOf(Zelk::Scene::Play::PartRoot root) const;

    int GameIndex() const override { return gameIndex; }
    engine::Vector2 WorldPosition() const override { return {Position().x, Position().y}; }
    bool InstantiateFX(::CharacterFXPath path) override;

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    void RotateRoot(engine::GameObject* root, glm::quat& stored, glm::vec3 direction, float lo, float hi,
                    float speed, float firstSmoothing, bool smoothTwice, bool isImmediately);
};
