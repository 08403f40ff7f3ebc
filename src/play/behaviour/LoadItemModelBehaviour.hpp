#pragma once
// A field item's look and place: at the monster that dropped it, flying to its spot from there,
// when that monster is in the room, else right at its spot; drawn as its icon, with a grade
// glow for equipment of a grade above 0.

#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "engine/Handle.hpp"
#include "network/metadata/ItemType.hpp"
#include "network/records/rpg/ItemRoomMemberData.hpp"
#include "play/behaviour/base/ZelkBehaviourController.hpp"

class ItemController;

namespace Zelk::Scene::Play::Behaviour {

class LoadItemModelBehaviour : public Base::ZelkBehaviour {
public:
    static constexpr const char* kIconFolder = "Sprites/Icon_Item/";
    static constexpr const char* kFallbackIcon = "Sprites/Icon_Item/Square";

    void Enter(Base::ZelkBehaviourController& root, const Base::BehaviourData& data) override;
    void LoadModel();

    // The icon of an item type: its model resource's, else its thumbnail's, else the square.
    static std::string IconPath(const Zelk::Network::MetaData::ItemType* type);
    // Whether an item of `grade` and `type` glows: equipment of a grade above 0.
    static bool Glows(int grade, const Zelk::Network::MetaData::ItemType* type);

    engine::Handle<ItemController> itemController;
    std::shared_ptr<Rpg::Network::Data::ItemRoomMemberData> itemRoomMemberData;
    std::shared_ptr<Zelk::Network::MetaData::ItemType> itemType;
    glm::vec3 defaultScale{1.3f, 1.3f, 1.3f};
};

}  // namespace Zelk::Scene::Play::Behaviour
