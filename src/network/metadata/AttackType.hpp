/*
 * Models an attack as a base record with two subtypes and keeps the JSON field lists beside the
 * members they fill. A subtype lists just what it adds; its Base alias leads the reader to the
 * inherited fields, which are filled first. Parsed records are handed out as shared pointers to
 * AttackType, and Type() tells which subtype one really is.
 */
#pragma once
// One entry of the attack table; read with a subtype named by the JSON property "$type".

#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "network/codec/Fields.hpp"
#include "network/metadata/MetaDataEnums.hpp"

namespace Zelk::Network::MetaData {

struct AttackType {
    int32_t id = 0;
    int32_t applyType = 0;
    std::string hitSoundResource;
    std::vector<std::string> hitResources;
    std::string disappearResource;
    float moveSpeed = 0.0f;
    int32_t livetimeMillis = 0;

    using Base = void;
    static constexpr std::string_view TypeName = "Zelk.Network.MetaData.AttackType";
    static constexpr auto Fields() {
        return std::make_tuple(Field("id", &AttackType::id),
                               Field("applyType", &AttackType::applyType),
                               Field("hitSoundResource", &AttackType::hitSoundResource),
                               Field("hitResources", &AttackType::hitResources),
                               Field("disappearResource", &AttackType::disappearResource),
                               Field("moveSpeed", &AttackType::moveSpeed),
                               Field("livetimeMillis", &AttackType::livetimeMillis));
    }

    // The virtual destructor also makes the record polymorphic, so a pointer to AttackType can be
    // cast down to AttackTypeRanged to reach rangedResource.
    virtual ~AttackType() = default;
    // Answers from the object's class, not from a stored value, so a new subtype needs its own
    // override as well as a branch in the JSON reader.
    virtual Enums::AttackType Type() const { return Enums::AttackType::Base; }
};

struct AttackTypeImmediate : AttackType {

    using Base = AttackType;
    static constexpr std::string_view TypeName = "Zelk.Network.MetaData.AttackTypeImmediate";
    static constexpr auto Fields() { return std::make_tuple(); }

    Enums::AttackType Type() const override { return Enums::AttackType::Immediate; }
};

struct AttackTypeRanged : AttackType {
    std::string rangedResource;

    using Base = AttackType;
    static constexpr std::string_view TypeName = "Zelk.Network.MetaData.AttackTypeRanged";
    static constexpr auto Fields() {
        return std::make_tuple(Field("rangedResource", &AttackTypeRanged::rangedResource));
    }

    Enums::AttackType Type() const override { return Enums::AttackType::Ranged; }
};

}  // namespace Zelk::Network::MetaData
