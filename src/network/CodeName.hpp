#pragma once

#include <cstdint>
#include <string_view>

namespace Zelk::Network {

// One enumerator of a code family: its full name and its value.
struct CodeName {
    std::string_view name;
    int32_t value;
};

}  // namespace Zelk::Network
