/*
 * Describes which area an attack covers and whom it may hit. The mask sits in the base class, so
 * the shapes share it, and a derived shape lists only the fields it adds.
 */
#pragma once

#include "authoring/models/ModelBase.hpp"
#include "authoring/models/AttackType/PlayerMask.hpp"

namespace ZelkEditor::Data::DBModels::AttackType {

// Base of the family of attack range shapes.
class AttackRangeType : public Serialization::FamilyRoot<AttackRangeType> {
public:
    AUTHORING_FAMILY_BASE(AttackRangeType);

    Ref<PlayerMask> targetMask = New<PlayerMask>();

    static constexpr std::string_view TypeName = "AttackRangeType";
    static constexpr auto Fields() {
        using namespace Serialization;
        return FieldsOf<AttackRangeType, void>(
            Field("targetMask", &AttackRangeType::targetMask));
    }
};

// Adds no fields; what it stores is the inherited targetMask.
class Single : public Serialization::Derive<Single, AttackRangeType> {
public:
    static constexpr std::string_view TypeName = "Single";
    static constexpr auto Fields() { return Serialization::FieldsOf<Single, AttackRangeType>(); }
};

// A sector measured in tiles and degrees. Radius and angle both start at 0, so a new Sector covers
// nothing until they are set.
class Sector : public Serialization::Derive<Sector, AttackRangeType> {
public:
    float radiusInTile = 0;
    float angleDegree = 0;
    bool onlyOne = false;

    static constexpr std::string_view TypeName = "Sector";
    static constexpr auto Fields() {
        using namespace Serialization;
        return FieldsOf<Sector, AttackRangeType>(
            Field("radiusInTile", &Sector::radiusInTile),
            Field("angleDegree", &Sector::angleDegree),
            Field("onlyOne", &Sector::onlyOne));
    }
};

}  // namespace ZelkEditor::Data::DBModels::AttackType
