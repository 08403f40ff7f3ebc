#pragma once
// The kinds of sign-in provider; stored as an integer under the plain setting "SocialType".

#include <cstdint>

enum class SocialType : int32_t {
    Facebook = 0,
    Google = 1,
    Guest = 2,
    Apple = 3,
};
