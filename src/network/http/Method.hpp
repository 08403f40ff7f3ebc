#pragma once

#include <cstdint>
#include <string>

namespace Quorlo::Network {

enum class Method : int32_t {
    GET = 0,
    POST = 1,
    PUT = 2,
    PATCH = 3,
    DELETE = 4,
};

}  // namespace Quorlo::Network
