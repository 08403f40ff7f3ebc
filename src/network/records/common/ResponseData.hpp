#pragma once
// Base of the answer records.

#include <cstdint>
#include <string_view>
#include <tuple>

#include "network/codec/Fields.hpp"

// `responseCode` is the answer code of the message that carried the record. It is
// not on the wire and not in the JSON form: the connection sets it from the answer
// header on the top record of a single-record answer; nested records and the
// elements of a list answer keep 0.
//
// The base is polymorphic so that a decoded record can be tested for a record type
// at run time (an awaited request asks "is this a T").
struct ResponseData {
    int32_t responseCode = 0;

    ResponseData() = default;
    ResponseData(const ResponseData&) = default;
    ResponseData& operator=(const ResponseData&) = default;
    ResponseData(ResponseData&&) = default;
    ResponseData& operator=(ResponseData&&) = default;
    virtual ~ResponseData() = default;

    using Base = void;
    static constexpr std::string_view TypeName = "ResponseData";
    static constexpr auto Fields() { return std::make_tuple(); }
};
