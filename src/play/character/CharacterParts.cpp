/*
 * Holds the rules of a player model without touching the scene: slot codes become template paths,
 * BuildSlotParts decides which numbered parts to try and leaves the making to its callback, and
 * small functions give tints, face sprite paths and aim poses. Paths go from a server code through
 * ClientSlotOf and SlotName, while building switches on the server slot directly.
 */
#include "play/character/CharacterParts.hpp"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

namespace Zelk::Scene::Play {

ServerEquipmentType PartsKey(ServerEquipmentType slot) {
    if (slot == ServerEquipmentType::Weapon2 || slot == ServerEquipmentType::Weapon3) return ServerEquipmentType::Weapon;
    return slot;
}

std::optional<EquipmentType> ClientSlotOf(int code) {
    switch (static_cast<ServerEquipmentType>(code)) {
        case ServerEquipmentType::Dog: return EquipmentType::Dog;
        case ServerEquipmentType::Weapon:
        case ServerEquipmentType::Weapon2:
        case ServerEquipmentType::Weapon3: return EquipmentType::Weapon;
        case ServerEquipmentType::Body: return EquipmentType::Body;
        case ServerEquipmentType::Arm: return EquipmentType::Arm;
        case ServerEquipmentType::Leg: return EquipmentType::Leg;
        case ServerEquipmentType::Addon: return EquipmentType::Addon;
    }
    // A code that matches no case ends here, and PartTemplatePath turns that into an empty path.
    return std::nullopt;
}

std::string_view SlotName(EquipmentType slot) {
    switch (slot) {
        case EquipmentType::Dog: return "Dog";
        case EquipmentType::Weapon: return "Weapon";
        case EquipmentType::Body: return "Body";
        case EquipmentType::Arm: return "Arm";
        case EquipmentType::Leg: return "Leg";
        case EquipmentType::Addon: return "Addon";
        // ClientSlotOf never returns this slot or Weapon3, so part paths for all three weapon
        // slots use the Weapon folder.
        case EquipmentType::Weapon2: return "Weapon2";
        case EquipmentType::Weapon3: return "Weapon3";
    }
    return {};
}

std::string PartTemplatePath(int code, std::string_view resource, int partNumber) {
    auto slot = ClientSlotOf(code);
    if (!slot) return {};
    // The resource comes from the meta-data tables: it names a file in the slot's folder only.
    if (resource.empty() || resource.find('/') != std::string_view::npos ||
        resource.find('\\') != std::string_view::npos || resource.find("..") != std::string_view::npos ||
        resource.find('\0') != std::string_view::npos) {
        return {};
    }
    return fmt::format("{0}/{1:02}_{2}/{3}_{4}", "Prefabs/Character/Player_Parts", static_cast<int>(*slot),
                       SlotName(*slot), resource, partNumber);
}

// The optionals stay empty when nothing was found, which callers can tell apart from a found gun
// (type 0) or found legs (false).
SlotBuild BuildSlotParts(ServerEquipmentType key, const std::function<bool(int, PartRoot)>& tryPart) {
    SlotBuild result;
    auto attempt = [&](int part, PartRoot root) {
        bool made = tryPart(part, root);
        if (made) ++result.partsMade;
        return made;
    };
    switch (key) {
        case ServerEquipmentType::Dog:
            attempt(0, PartRoot::Zelk);
            attempt(1, PartRoot::Body);
            break;
        case ServerEquipmentType::Weapon:
        case ServerEquipmentType::Weapon2:
        case ServerEquipmentType::Weapon3:
            // The part number doubles as the WeaponType value, so the enum and the template
            // numbering must stay in step: if part 0 is missing and part 1 exists, the result is
            // Sword and part 2 is not tried.
            for (int part = 0; part < 3; ++part) {
                if (attempt(part, PartRoot::Weapon)) {
                    result.weaponType = static_cast<WeaponType>(part);
                    break;
                }
            }
            break;
        case ServerEquipmentType::Body:
            attempt(0, PartRoot::Body);
            break;
        case ServerEquipmentType::Arm:
            attempt(0, PartRoot::LeftUpperArm);
            attempt(1, PartRoot::LeftUpperArm);
            attempt(2, PartRoot::LeftLowerArm);
            attempt(3, PartRoot::RightUpperArm);
            attempt(4, PartRoot::RightUpperArm);
            attempt(5, PartRoot::RightLowerArm);
            break;
        case ServerEquipmentType::Leg:
            // Part 0 alone decides for legs: once it is found, a missing part 1 changes nothing
            // but partsMade, and the track is not tried.
            if (attempt(0, PartRoot::LeftLeg)) {
                attempt(1, PartRoot::RightLeg);
                result.isTrack = false;
            } else if (attempt(2, PartRoot::Track)) {
                result.isTrack = true;
            }
            break;
        case ServerEquipmentType::Addon:
            attempt(0, PartRoot::Addon);
            break;
    }
    return result;
}

std::vector<Tint> TintsFor(const std::vector<Zelk::Common::Manager::MetalColor>& metalColors,
                           const Zelk::Network::OrderedMap<int32_t, int32_t>& materials) {
    std::vector<Tint> tints;
    // Walking the metal list rather than the materials gives the tints the list's order. Each tint
    // points into `metalColors`, so that vector must outlive the result and stay unchanged.
    for (const auto& color : metalColors) {
        auto it = materials.find(color.code);
        if (it == materials.end()) continue;
        // Dividing by 10.0 keeps the fraction: an amount of 7 gives 0.7, where integer division
        // would give 0.
        tints.push_back({&color, static_cast<float>(it->second / 10.0)});
    }
    return tints;
}

std::vector<std::string> FaceSpritePaths(std::string_view resource) {
    std::string digits;
    // Digits are joined even when other characters part them: "a1b02" gives "102".
    for (char c : resource) {
        if (c >= '0' && c <= '9') digits.push_back(c);
    }
    // Leading zeros go; an empty or overlong digit run reads as 0.
    long long n = 0;
    // At most 17 digits get through, which fit a long long, so stoll cannot throw for range; the
    // empty check keeps it from throwing for lack of digits.
    if (!digits.empty() && digits.size() < 18) n = std::stoll(digits);
    std::vector<std::string> paths;
    for (int i = 0; i < 4; ++i) {
        paths.push_back(fmt::format("{0}/{1}_Dog_sprite/Char_zelk_{2}", "Sprites/Character/PlayerCharacter", n, i));
    }
    return paths;
}

float AimAngle(glm::vec3 direction, float lo, float hi) {
    // The absolute x folds left onto right, so (-1, 1) and (1, 1) both give 45 degrees, and the
    // angle stays within -90 to 90 before the clamp.
    float degrees = std::atan2(direction.y, std::fabs(direction.x)) * 57.29578f;
    return std::clamp(degrees, lo, hi);
}

glm::quat AimRotation(float degrees) { return glm::angleAxis(glm::radians(degrees), glm::vec3{0.0f, 0.0f, 1.0f}); }

// For a rotation from AimRotation, q.z is the sine of half the angle. At -60 degrees x is 0.25 x
// -0.5 = -0.125; at any upward aim the min holds it at 0.
glm::vec3 ZelkRootPosition(const glm::quat& q) { return {std::min(0.25f * q.z, 0.0f), 0.92f, 0.0f}; }

// Follows the aim both ways: y is 0.935 at 60 degrees and 0.585 at -60.
glm::vec3 ArmRootPosition(const glm::quat& q) { return {0.71f, 0.76f + 0.35f * q.z, 0.0f}; }

}  // namespace Zelk::Scene::Play
