#pragma once
// Code-to-name lookups of the three code families, for the connection's logs.

#include <cstdint>
#include <span>
#include <string>

#include "network/CodeName.hpp"
#include "network/QuorloRequestCode.hpp"
#include "network/QuorloResponseCode.hpp"
#include "network/RPGRequestCode.hpp"
#include "network/RPGResponseCode.hpp"
#include "network/ZelkRequestCode.hpp"
#include "network/ZelkResponseCode.hpp"

class PacketUtility {
public:
    // The enumerators of each family in ascending order of value, built once.
    static std::span<const Zelk::Network::CodeName> QuorloRequestCodes();
    static std::span<const Zelk::Network::CodeName> QuorloResponseCodes();
    static std::span<const Zelk::Network::CodeName> RpgRequestCodes();
    static std::span<const Zelk::Network::CodeName> RpgResponseCodes();
    static std::span<const Zelk::Network::CodeName> ZelkRequestCodes();
    static std::span<const Zelk::Network::CodeName> ZelkResponseCode();

    // The enumerator name of a request code, searching the common, then the RPG,
    // then the Zelk family; "해당하는 코드가 없습니다. (<code>)" when none has it.
    static std::string ToStringFromRequestCode(int32_t requestCode);
    // The same over the answer families.
    static std::string ToStringFromResponseCode(int32_t responseCode);
};
