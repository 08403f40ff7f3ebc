#pragma once

#include "authoring/models/ModelBase.hpp"
#include "authoring/models/AttackType/AttackControlType.hpp"

namespace ZelkEditor::Data::DBModels::SubActionType {

// Base of the family of the steps of an action.
class SubActionType : public Serialization::FamilyRoot<SubActionType> {
public:
    AUTHORING_FAMILY_BASE(SubActionType);

    int32_t preDelayMillis = 0;
    int32_t postDelayMillis = 0;

    static constexpr std::string_view TypeName = "SubActionType";
    static constexpr auto Fields() {
        using namespace Serialization;
        return FieldsOf<SubActionType, void>(
            Field("preDelayMillis", &SubActionType::preDelayMillis),
            Field("postDelayMillis", &SubActionType::postDelayMillis));
    }
};

class BlinkMove : public Serialization::Derive<BlinkMove, SubActionType> {
public:
    Ref<DBModels::AttackType::AttackTargetType> targetType = New<DBModels::AttackType::NearPosition>();

    static constexpr std::string_view TypeName = "BlinkMove";
    static constexpr auto Fields() {
        using namespace Serialization;
        return FieldsOf<BlinkMove, SubActionType>(
            Field("targetType", &BlinkMove::targetType));
    }
};

class Attack : public Serialization::Derive<Attack, SubActionType> {
public:
    Ref<DBModels::AttackType::AttackControlType> attackControlType = New<DBModels::AttackType::AttackControlType>();

    static constexpr std::string_view TypeName = "Attack";
    static constexpr auto Fields() {
        using namespace Serialization;
        return FieldsOf<Attack, SubActionType>(
            Field("attackControlType", &Attack::attackControlType));
    }
};

class Move : public Serialization::Derive<Move, SubActionType> {
public:
    int32_t moveSpeed = 0;
    Ref<DBModels::AttackType::AttackTargetType> moveTargetType = New<DBModels::AttackType::NearPosition>();
    int32_t moveTimeMillis = 0;
    Ref<DBModels::AttackType::PlayerMask> collideAttackMask = New<DBModels::AttackType::PlayerMask>();
    int32_t collidePeriodTimeMillis = 0;
    Ref<DBModels::AttackType::AttackControlType> collideAttackControlType = New<DBModels::AttackType::AttackControlType>();

    static constexpr std::string_view TypeName = "Move";
    static constexpr auto Fields() {
        using namespace Serialization;
        return FieldsOf<Move, SubActionType>(
            Field("moveSpeed", &Move::moveSpeed),
            Field("moveTargetType", &Move::moveTargetType),
            Field("moveTimeMillis", &Move::moveTimeMillis),
            Field("collideAttackMask", &Move::collideAttackMask),
            Field("collidePeriodTimeMillis", &Move::collidePeriodTimeMillis),
            Field("collideAttackControlType", &Move::collideAttackControlType));
    }
};

}  // namespace ZelkEditor::Data::DBModels::SubActionType
