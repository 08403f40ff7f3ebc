/*
 * Describes aiming as an empty base record with three subtypes, two of which carry a range. The
 * reader picks the subtype from the tag and fills its Fields(); code that holds the shared base
 * pointer calls Type() first and then casts to the matching subtype.
 */
#pragma once
// How a skill or an item is aimed; read with a subtype named by the JSON property "$type".

#include <string_view>
#include <tuple>

#include "network/codec/Fields.hpp"
#include "network/metadata/MetaDataEnums.hpp"

namespace Zelk::Network::MetaData {

struct CastType {

    using Base = void;
    static constexpr std::string_view TypeName = "Zelk.Network.MetaData.CastType";
    static constexpr auto Fields() { return std::make_tuple(); }

    virtual ~CastType() = default;
    virtual Enums::CastType Type() const { return Enums::CastType::Base; }
};

struct CastTypeImmediate : CastType {

    using Base = CastType;
    static constexpr std::string_view TypeName = "Zelk.Network.MetaData.CastTypeImmediate";
    static constexpr auto Fields() { return std::make_tuple(); }

    Enums::CastType Type() const override { return Enums::CastType::Immediate; }
};

struct CastTypeObject : CastType {
    // Declared here and again in CastTypePosition rather than in the base, so the two are
    // unrelated members: code has to cast to the exact subtype before it reads the range.
    float maxRange = 0.0f;

    using Base = CastType;
    static constexpr std::string_view TypeName = "Zelk.Network.MetaData.CastTypeObject";
    static constexpr auto Fields() {
        return std::make_tuple(Field("maxRange", &CastTypeObject::maxRange));
    }

    Enums::CastType Type() const override { return Enums::CastType::Object; }
};

struct CastTypePosition : CastType {
    float maxRange = 0.0f;

    using Base = CastType;
    static constexpr std::string_view TypeName = "Zelk.Network.MetaData.CastTypePosition";
    static constexpr auto Fields() {
        return std::make_tuple(Field("maxRange", &CastTypePosition::maxRange));
    }

    Enums::CastType Type() const override { return Enums::CastType::Position; }
};

}  // namespace Zelk::Network::MetaData
