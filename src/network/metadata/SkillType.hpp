#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "network/metadata/CastType.hpp"

namespace Zelk::Network::MetaData {

// One entry of the skill table.
struct SkillType {
    int32_t id = 0;
    std::string nameTextId;
    std::string descriptionTextId;
    int32_t coolTimeMillis = 0;
    int32_t consumeMP = 0;
    std::vector<int32_t> actionTypeIds;
    float maxRange = 0.0f;
    std::string thumbnailResource;
    std::string skillSoundResource;
    std::shared_ptr<CastType> castType;
};

}  // namespace Zelk::Network::MetaData
