#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Zelk::Network::MetaData {

// One entry of the reforge material table; `materialLevel` is the metal's tier.
struct ItemMaterial {
    int32_t id = 0;
    std::string textId;
    int32_t materialLevel = 0;
    std::vector<int32_t> prevMaterialCondition;
};

}  // namespace Zelk::Network::MetaData
