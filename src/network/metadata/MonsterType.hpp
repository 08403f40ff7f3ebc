#pragma once

#include <cstdint>
#include <string>

namespace Zelk::Network::MetaData {

// One entry of the monster table.
struct MonsterType {
    int32_t id = 0;
    std::string nameTextId;
    std::string modelResource;
    float resourceHeight = 1.0f;
    std::string dieSoundResource;
    std::string hitSoundResource;
    bool ore = false;
    bool boss = false;
    std::string thumbnailResource;
};

}  // namespace Zelk::Network::MetaData
