/*
 * Converts between client equipment slots and server equipment codes, and tells whether a code is
 * a weapon. Both directions run through one template, which finds the source value's name in its
 * own table and then that name in the other enumeration's table. The integer overloads only cast
 * and forward, so they follow the same rules.
 */
#include "foundation/EquipmentData.hpp"

#include <string_view>

namespace Zelk {

namespace {

template <class E>
struct NamedMember {
    std::string_view name;
    E value;
};

// The two enumerations order their members differently (Weapon2 is 6 here but 30001 on the server,
// before Body), so a fixed offset can't replace the name tables. A name must be spelled the same
// in both tables to be matched.
constexpr NamedMember<EquipmentType> kClientNames[] = {
    {"Dog", EquipmentType::Dog},         {"Weapon", EquipmentType::Weapon},
    {"Body", EquipmentType::Body},       {"Arm", EquipmentType::Arm},
    {"Leg", EquipmentType::Leg},         {"Addon", EquipmentType::Addon},
    {"Weapon2", EquipmentType::Weapon2}, {"Weapon3", EquipmentType::Weapon3},
};

constexpr NamedMember<ServerEquipmentType> kServerNames[] = {
    {"Dog", ServerEquipmentType::Dog},         {"Weapon", ServerEquipmentType::Weapon},
    {"Weapon2", ServerEquipmentType::Weapon2}, {"Weapon3", ServerEquipmentType::Weapon3},
    {"Body", ServerEquipmentType::Body},       {"Arm", ServerEquipmentType::Arm},
    {"Leg", ServerEquipmentType::Leg},         {"Addon", ServerEquipmentType::Addon},
};

// The member of To that has the name of `from`; an unnamed value keeps its integer.
template <class To, class From, size_t N, size_t M>
To ByName(From from, const NamedMember<From> (&fromNames)[N], const NamedMember<To> (&toNames)[M]) {
    for (const auto& source : fromNames) {
        if (source.value != from) {
            continue;
        }
        // Server code 30003 has the name "Body", which gives client slot 2.
        for (const auto& target : toNames) {
            if (target.name == source.name) {
                return target.value;
            }
        }
    }
    // Also reached when the name is missing from the target table. The result may have no
    // enumerator: client value 42 comes back as server value 42.
    return static_cast<To>(static_cast<int32_t>(from));
}

}  // namespace

EquipmentType EquipmentData::ChangeClientEquipmentType(ServerEquipmentType serverEquipmentType) {
    return ByName(serverEquipmentType, kServerNames, kClientNames);
}

EquipmentType EquipmentData::ChangeClientEquipmentType(int serverEquipmentType) {
    return ChangeClientEquipmentType(static_cast<ServerEquipmentType>(serverEquipmentType));
}

ServerEquipmentType EquipmentData::ChangeServerEquipmentType(EquipmentType clientEquipmentType) {
    return ByName(clientEquipmentType, kClientNames, kServerNames);
}

ServerEquipmentType EquipmentData::ChangeServerEquipmentType(int clientEquipmentType) {
    return ChangeServerEquipmentType(static_cast<EquipmentType>(clientEquipmentType));
}

bool EquipmentData::IsWeapon(int key) {
    // Compares server codes, so client slot 1 (Weapon) gives false.
    for (ServerEquipmentType weapon : WeaponTypes) {
        if (static_cast<int>(weapon) == key) {
            return true;
        }
    }
    return false;
}

bool EquipmentData::IsWeapon(ServerEquipmentType type) {
    return IsWeapon(static_cast<int>(type));
}

}  // namespace Zelk
