/*
 * Describes how an attack finds its target, in two branches: kinds under Object pick an object,
 * kinds under Position pick a place on the map. A kind stores its own fields together with those
 * of the classes between it and the root, so moving a class to another parent changes its record.
 */
#pragma once

#include "authoring/models/ModelBase.hpp"
#include "authoring/models/AttackType/PlayerMask.hpp"

namespace ZelkEditor::Data::DBModels::AttackType {

// Base of the family of how an attack chooses its target.
class AttackTargetType : public Serialization::FamilyRoot<AttackTargetType> {
public:
    AUTHORING_FAMILY_BASE(AttackTargetType);

    static constexpr std::string_view TypeName = "AttackTargetType";
    static constexpr auto Fields() { return Serialization::FieldsOf<AttackTargetType, void>(); }
};

// Groups the kinds that aim at an object. It is a kind with its own TypeName too, not just a
// shared base.
class Object : public Serialization::Derive<Object, AttackTargetType> {
public:
    static constexpr std::string_view TypeName = "Object";
    static constexpr auto Fields() { return Serialization::FieldsOf<Object, AttackTargetType>(); }
};

class CurrentTarget : public Serialization::Derive<CurrentTarget, Object> {
public:
    bool firstTarget = true;

    static constexpr std::string_view TypeName = "CurrentTarget";
    static constexpr auto Fields() {
        using namespace Serialization;
        return FieldsOf<CurrentTarget, Object>(
            Field("firstTarget", &CurrentTarget::firstTarget));
    }
};

// Looks for an object around basePosition; the limits start at an angle of 150 degrees and a
// radius of 4 tiles, and targetMask narrows who counts.
class NearObject : public Serialization::Derive<NearObject, Object> {
public:
    int32_t rank = 0;
    Enums::AttackBasePosition basePosition = Enums::AttackBasePosition::CASTER;
    bool allowDuplicate = false;
    // A float here, while the angleDegree of NearPosition is an int32_t, so the two fields are not
    // interchangeable.
    float angleDegree = 150;
    float radiusInTile = 4;
    Ref<PlayerMask> targetMask = New<PlayerMask>();

    static constexpr std::string_view TypeName = "NearObject";
    static constexpr auto Fields() {
        using namespace Serialization;
        return FieldsOf<NearObject, Object>(
            Field("rank", &NearObject::rank),
            Field("basePosition", &NearObject::basePosition),
            Field("allowDuplicate", &NearObject::allowDuplicate),
            Field("angleDegree", &NearObject::angleDegree),
            Field("radiusInTile", &NearObject::radiusInTile),
            Field("targetMask", &NearObject::targetMask));
    }
};

class SelfObject : public Serialization::Derive<SelfObject, Object> {
public:
    static constexpr std::string_view TypeName = "SelfObject";
    static constexpr auto Fields() { return Serialization::FieldsOf<SelfObject, Object>(); }
};

class ParentTarget : public Serialization::Derive<ParentTarget, Object> {
public:
    static constexpr std::string_view TypeName = "ParentTarget";
    static constexpr auto Fields() { return Serialization::FieldsOf<ParentTarget, Object>(); }
};

// Not the tile position of CommonData: inside this namespace the plain name Position means this
// target kind. Its range fields pass to each kind derived from it.
class Position : public Serialization::Derive<Position, AttackTargetType> {
public:
    float maxRange = 4;
    bool adjustRange = false;

    static constexpr std::string_view TypeName = "Position";
    static constexpr auto Fields() {
        using namespace Serialization;
        return FieldsOf<Position, AttackTargetType>(
            Field("maxRange", &Position::maxRange),
            Field("adjustRange", &Position::adjustRange));
    }
};

// Places the target relative to basePosition by a distance and an angle.
class NearPosition : public Serialization::Derive<NearPosition, Position> {
public:
    // Separate from the inherited maxRange: a new NearPosition has distance 5 and maxRange 4.
    float distance = 5;
    int32_t angleDegree = 0;
    Enums::AttackBasePosition basePosition = Enums::AttackBasePosition::CASTER;
    bool baseAimDegree = true;

    static constexpr std::string_view TypeName = "NearPosition";
    static constexpr auto Fields() {
        using namespace Serialization;
        // Naming Position as the base, as Derive does above, brings maxRange and adjustRange into
        // the record; the two places must agree.
        return FieldsOf<NearPosition, Position>(
            Field("distance", &NearPosition::distance),
            Field("angleDegree", &NearPosition::angleDegree),
            Field("basePosition", &NearPosition::basePosition),
            Field("baseAimDegree", &NearPosition::baseAimDegree));
    }
};

// Has a distance and a base position like NearPosition, but no angle, since the direction is not
// authored.
class RandomPosition : public Serialization::Derive<RandomPosition, Position> {
public:
    float distance = 5;
    Enums::AttackBasePosition basePosition = Enums::AttackBasePosition::CASTER;

    static constexpr std::string_view TypeName = "RandomPosition";
    static constexpr auto Fields() {
        using namespace Serialization;
        return FieldsOf<RandomPosition, Position>(
            Field("distance", &RandomPosition::distance),
            Field("basePosition", &RandomPosition::basePosition));
    }
};

class ObjectPosition : public Serialization::Derive<ObjectPosition, Position> {
public:
    // Accepts any kind of the family, not just those under Object, so target types can be nested.
    // It starts empty and has to be filled in by the author.
    Ref<AttackTargetType> objectTargetType{};

    static constexpr std::string_view TypeName = "ObjectPosition";
    static constexpr auto Fields() {
        using namespace Serialization;
        return FieldsOf<ObjectPosition, Position>(
            Field("objectTargetType", &ObjectPosition::objectTargetType));
    }
};

}  // namespace ZelkEditor::Data::DBModels::AttackType
