#pragma once
// What a player model is made of, independent of the scene: the template path of each part,
// which parts each slot tries and under which root, the order in which an equipment set is
// built, the tint order of an item's metals, the dog's face sprites and the aim angles.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "foundation/EquipmentType.hpp"
#include "foundation/userdata/MetalColor.hpp"
#include "network/codec/OrderedMap.hpp"

namespace Zelk::Scene::Play {

enum class WeaponType { Gun = 0, Sword = 1, Drill = 2 };

// The part roots of the player template.
enum class PartRoot {
    Zelk,
    Weapon,
    Body,
    LeftUpperArm,
    LeftLowerArm,
    RightUpperArm,
    RightLowerArm,
    LeftLeg,
    RightLeg,
    Track,
    Addon,
};

inline constexpr int kDogItemTypeId = 114;

// The key a server slot's parts are kept under: the three weapon slots share Weapon.
ServerEquipmentType PartsKey(ServerEquipmentType slot);
// The client slot of the same name (Dog 0 ... Addon 5; the weapon slots give Weapon); nothing
// for a code that is no slot.
std::optional<EquipmentType> ClientSlotOf(int serverSlotCode);
std::string_view SlotName(EquipmentType slot);

// "Prefabs/Character/Player_Parts/<slot number:00>_<slot name>/<resource>_<part>"; empty when
// the server code is no slot or the resource name could leave its folder (a "/", a "\\",
// "..", or nothing at all).
std::string PartTemplatePath(int serverSlotCode, std::string_view equipmentResource, int partNumber);

// What building one slot found.
struct SlotBuild {
    std::optional<WeaponType> weaponType;  // Weapon: the first part found
    std::optional<bool> isTrack;           // Leg: legs found false, track found true
    int partsMade = 0;
};

// Tries the slot's parts in its order (Dog 0, 1; Weapon 0, else 1, else 2; Body 0; Arm 0-5;
// Leg 0 and then 1, else 2; Addon 0); `tryPart` instantiates one and answers whether its
// template existed. `key` is a parts key (PartsKey).
SlotBuild BuildSlotParts(ServerEquipmentType key, const std::function<bool(int partNumber, PartRoot root)>& tryPart);

// One step of a model build: rebuild the slot from `itemTypeId` and `materials`, or remove it.
struct ModelStep {
    ServerEquipmentType slot;
    bool build = false;
    int itemTypeId = 0;
    const Zelk::Network::OrderedMap<int32_t, int32_t>* materials = nullptr;  // null: no tint
};

// The slots in ascending code, the weapon slots other than the page's skipped, each built
// when equipped or else removed, and last always the dog from item type 114 without tint.
template <class ItemMap>
std::vector<ModelStep> PlanModelBuild(const ItemMap& equipments, int weaponIndex);

// The metals of `materials` that are in `metalColors`, in the list's order, each with its
// alpha (amount / 10); a later one overwrites an earlier one when applied in this order.
struct Tint {
    const Zelk::Common::Manager::MetalColor* color;
    float alpha;
};
std::vector<Tint> TintsFor(const std::vector<Zelk::Common::Manager::MetalColor>& metalColors,
                           const Zelk::Network::OrderedMap<int32_t, int32_t>& materials);

// "Sprites/Character/PlayerCharacter/<N>_Dog_sprite/Char_zelk_<i>" for i = 0..3, N the digits
// of the dog's equipment resource read as a number.
std::vector<std::string> FaceSpritePaths(std::string_view dogEquipmentResource);

// Aim: the angle of `direction` seen facing right, in degrees, clamped to [lo, hi].
float AimAngle(glm::vec3 direction, float lo, float hi);
glm::quat AimRotation(float degrees);
// The dog root's and the arm root's positions for the target rotation.
glm::vec3 ZelkRootPosition(const glm::quat& target);
glm::vec3 ArmRootPosition(const glm::quat& target);

template <class ItemMap>
std::vector<ModelStep> PlanModelBuild(const ItemMap& equipments, int weaponIndex) {
    static constexpr ServerEquipmentType order[] = {
        ServerEquipmentType::Dog,  ServerEquipmentType::Weapon, ServerEquipmentType::Weapon2,
        ServerEquipmentType::Weapon3, ServerEquipmentType::Body, ServerEquipmentType::Arm,
        ServerEquipmentType::Leg,  ServerEquipmentType::Addon};
    std::vector<ModelStep> steps;
    for (ServerEquipmentType slot : order) {
        if (slot == ServerEquipmentType::Weapon && weaponIndex != 0) continue;
        if (slot == ServerEquipmentType::Weapon2 && weaponIndex != 1) continue;
        if (slot == ServerEquipmentType::Weapon3 && weaponIndex != 2) continue;
        auto it = equipments.find(static_cast<int32_t>(slot));
        if (it != equipments.end()) {
            steps.push_back({slot, true, it->second.itemTypeId, &it->second.materials});
        } else {
            steps.push_back({PartsKey(slot), false, 0, nullptr});
        }
    }
    steps.push_back({ServerEquipmentType::Dog, true, kDogItemTypeId, nullptr});
    return steps;
}

}  // namespace Zelk::Scene::Play
