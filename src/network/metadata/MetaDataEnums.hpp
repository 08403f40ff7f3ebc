#pragma once
// Kinds of the polymorphic meta-data records, as their `Type` members report them.

#include <cstdint>

namespace Enums {

enum class AttackType : int32_t {
    Base = 0,
    Immediate = 1,
    Ranged = 2,
};

enum class CastType : int32_t {
    Base = 0,
    Immediate = 1,
    Object = 2,
    Position = 3,
};

}  // namespace Enums
