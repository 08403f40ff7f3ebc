#pragma once

#include <cstdint>
#include <string>

namespace Zelk::Network::MetaData {

// One entry of the action table.
struct ActionType {
    int32_t id = 0;
    int32_t preDelayMillis = 0;
    int32_t postDelayMillis = 0;
    bool defaultAttack = false;
    std::string actionSound;
    std::string actionAnimation;
};

}  // namespace Zelk::Network::MetaData
