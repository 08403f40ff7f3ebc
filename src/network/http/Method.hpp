#pragma once

#include <cstdint>
#include <string>

#include "foundation/StringValueAttribute.hpp"

namespace Quorlo::Network {

enum class Method : int32_t {
    GET = 0,
    POST = 1,
    PUT = 2,
    PATCH = 3,
    DELETE = 4,
};

// The HTTP method names, read with Quorlo::Common::GetStringValue(method).
constexpr Quorlo::Common::StringValueAttribute StringValueOf(Method method) {
    switch (method) {
        case Method::GET:
            return Quorlo::Common::StringValueAttribute("GET");
        case Method::POST:
            return Quorlo::Common::StringValueAttribute("POST");
        case Method::PUT:
            return Quorlo::Common::StringValueAttribute("PUT");
        case Method::PATCH:
            return Quorlo::Common::StringValueAttribute("PATCH");
        case Method::DELETE:
            return Quorlo::Common::StringValueAttribute("DELETE");
    }
    return Quorlo::Common::StringValueAttribute("");
}

}  // namespace Quorlo::Network
