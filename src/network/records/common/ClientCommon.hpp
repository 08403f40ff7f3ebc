#pragma once

#include <string_view>
#include <tuple>

namespace NetworkCommon {

// A record without fields; no request or answer carries it.
struct ClientCommon {
    using Base = void;
    static constexpr std::string_view TypeName = "NetworkCommon.ClientCommon";
    static constexpr auto Fields() { return std::make_tuple(); }
};

}  // namespace NetworkCommon
