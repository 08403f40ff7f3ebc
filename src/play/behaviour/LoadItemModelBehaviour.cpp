/*
 * Sets up a dropped item from its record: Enter resolves the type, chooses the starting position
 * and then calls LoadModel for the sprite and glow. An unknown type does not stop it, since
 * IconPath and Glows both accept null. Without an item controller or record, Enter leaves the item
 * untouched.
 */
#include "play/behaviour/LoadItemModelBehaviour.hpp"

#include <spdlog/spdlog.h>

#include "engine/Resources.hpp"
#include "engine/render/SpriteFrame.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/world/Transform.hpp"
#include "network/metadata/ZelkExtension.hpp"
#include "network/records/rpg/RpgEnums.hpp"
#include "play/behaviour/ItemEntryBehaviour.hpp"
#include "play/controller/WorldPlayerSyncController.hpp"
#include "play/member/ItemController.hpp"
#include "play/visual/EffectTemplates.hpp"

namespace Zelk::Scene::Play::Behaviour {

namespace {

constexpr int kItemSortingOrder = 15;

// Loads the sprite to find out whether it exists, so a resource name that leads to no sprite
// counts as no icon and the next choice is tried.
bool HasIcon(const std::string& name) {
    return !name.empty() && !engine::SpriteFrame::Load(LoadItemModelBehaviour::kIconFolder + name).Empty();
}

}  // namespace

void LoadItemModelBehaviour::Enter(Base::ZelkBehaviourController& root, const Base::BehaviourData& /*data*/) {
    auto* item = dynamic_cast<ItemController*>(&root);
    if (item == nullptr || !item->itemRoomMemberData) return;
    itemController = item;
    itemRoomMemberData = item->itemRoomMemberData;
    itemType = Zelk::Common::Extension::ZelkExtension::ToItemType(itemRoomMemberData->itemTypeId);
    if (!itemType) spdlog::error("LoadItemModelBehaviour: no item type {}", itemRoomMemberData->itemTypeId);
    const auto& record = *itemRoomMemberData;
    auto* registry = Controller::WorldPlayerSyncController::Instance();
    if (auto* monster = registry ? registry->Find(record.monsterGameIndex) : nullptr) {
        // The position is set first, so the item is already at the monster when ItemEntryBehaviour
        // is added.
        item->SetPosition(monster->Position());
        item->AddBehaviour<ItemEntryBehaviour>();
    } else {
        // The record holds ten-thousandths, and its z is the scene's y: x 25000 and z -12000 give
        // (2.5, -1.2, 0).
        item->SetPosition({record.x / 10000.0f, record.z / 10000.0f, 0.0f});
    }
    LoadModel();
}

std::string LoadItemModelBehaviour::IconPath(const Zelk::Network::MetaData::ItemType* type) {
    if (type != nullptr) {
        if (HasIcon(type->modelResource)) return kIconFolder + type->modelResource;
        if (HasIcon(type->thumbnailResource)) return kIconFolder + type->thumbnailResource;
    }
    return kFallbackIcon;
}

bool LoadItemModelBehaviour::Glows(int grade, const Zelk::Network::MetaData::ItemType* type) {
    // A null type cannot be known to be equipment, so it never glows, whatever the grade.
    return grade > 0 && type != nullptr && type->itemCategory == static_cast<int>(Rpg::Network::Data::ItemCategory::EQUIPMENT);
}

// Needs the controller and record that Enter stores, and does nothing without them. Each call
// creates another ItemModel object and does not remove an earlier one, so Enter calls it once.
void LoadItemModelBehaviour::LoadModel() {
    ItemController* item = itemController.Get();
    if (item == nullptr || !itemRoomMemberData) return;
    auto& model = engine::GameObject::Create("ItemModel", item->ModelRoot());
    auto& t = engine::Transform::Of(model);
    t.localScale = defaultScale;
    auto& sprite = model.AddComponent<engine::SpriteRenderer>();
    sprite.sprite = engine::SpriteFrame::Load(IconPath(itemType.get()));
    sprite.sortingOrder = kItemSortingOrder;
    if (Glows(itemRoomMemberData->grade, itemType.get())) {
        // Created under the sprite's object rather than beside it, so the glow belongs to the
        // model.
        engine::Resources::Instantiate(Visual::DropItemGlowPath(itemRoomMemberData->grade), &model);
    }
}

}  // namespace Zelk::Scene::Play::Behaviour
