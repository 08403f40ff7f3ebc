#pragma once
// The answer-code map: for each answer code, the record type its body holds and
// whether the body is one record or a counted list. Read-only; built at compile
// time. A code that is not in the map is unmapped (its answer becomes an
// EmptyResponseData).

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "network/QuorloResponseCode.hpp"
#include "network/RPGResponseCode.hpp"
#include "network/ZelkResponseCode.hpp"

enum class ResponseDataType : int32_t {
    Object = 0,  // the body is one record
    List = 1,    // the body is `count` records, the count from the answer header
};

class ResponseCodeMap {
public:
    constexpr ResponseCodeMap(int32_t code, std::string_view targetType, ResponseDataType type)
        : code(code), parseType(type), targetType(targetType) {}
    constexpr ResponseCodeMap(QuorloResponseCode code, std::string_view targetType, ResponseDataType type)
        : ResponseCodeMap(static_cast<int32_t>(code), targetType, type) {}
    constexpr ResponseCodeMap(RPGResponseCode code, std::string_view targetType, ResponseDataType type)
        : ResponseCodeMap(static_cast<int32_t>(code), targetType, type) {}
    constexpr ResponseCodeMap(ZelkResponseCode code, std::string_view targetType, ResponseDataType type)
        : ResponseCodeMap(static_cast<int32_t>(code), targetType, type) {}

    int32_t code;
    ResponseDataType parseType;
    // The short type name of the record class (the last part of its TypeName).
    std::string_view targetType;

    // The declaration for an answer code, or null for an unmapped code.
    static const ResponseCodeMap* GetResponseType(int32_t code);
    // Every declaration, in ascending order of code.
    static std::span<const ResponseCodeMap> BuildResponseTable();
    // Every record type that carries at least one declaration, in first-seen order.
    static std::vector<std::string_view> GetResponseDataTypes();
};
