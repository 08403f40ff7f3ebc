#pragma once
// Money, prices and costs as text: digit groups of three separated by "," (the client's
// fixed language is "en"), no decimals, the sign kept.

#include <string>

struct IntegerExtension {
    // 1234567 gives "1,234,567"; 0 gives "0"; -1234 gives "-1,234".
    static std::string ToMoneyString(int value);
};
