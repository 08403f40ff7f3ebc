#pragma once
// How a skill or an item is aimed; read with a subtype named by the JSON property "$type".

#include "network/metadata/MetaDataEnums.hpp"

namespace Zelk::Network::MetaData {

struct CastType {
    virtual ~CastType() = default;
    virtual Enums::CastType Type() const { return Enums::CastType::Base; }
};

struct CastTypeImmediate : CastType {
    Enums::CastType Type() const override { return Enums::CastType::Immediate; }
};

struct CastTypeObject : CastType {
    float maxRange = 0.0f;
    Enums::CastType Type() const override { return Enums::CastType::Object; }
};

struct CastTypePosition : CastType {
    float maxRange = 0.0f;
    Enums::CastType Type() const override { return Enums::CastType::Position; }
};

}  // namespace Zelk::Network::MetaData
