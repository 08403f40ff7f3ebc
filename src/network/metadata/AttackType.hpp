#pragma once
// One entry of the attack table; read with a subtype named by the JSON property "$type".

#include <cstdint>
#include <string>
#include <vector>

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

    virtual ~AttackType() = default;
    virtual Enums::AttackType Type() const { return Enums::AttackType::Base; }
};

struct AttackTypeImmediate : AttackType {
    Enums::AttackType Type() const override { return Enums::AttackType::Immediate; }
};

struct AttackTypeRanged : AttackType {
    std::string rangedResource;
    Enums::AttackType Type() const override { return Enums::AttackType::Ranged; }
};

}  // namespace Zelk::Network::MetaData
